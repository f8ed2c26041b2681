/*
 * Puts real files under App::dataFolder and checks what the storage code makes of them.
 * Files::Write replaces content whole, Files::KeepAside moves a damaged file to a numbered name,
 * ParseOutsideJson accepts JSON down to a set depth, and Preferences keeps its values in
 * preferences.json. The preferences tests write that file before they first call Preferences, so
 * that loading finds the prepared content. Errors that a test provokes are announced with
 * ExpectError before the call that logs them.
 */
#include "engine/storage/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/host/App.h"
#include "engine/storage/OutsideJson.h"
#include "engine/storage/Preferences.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Nested(2, "[", "]") gives "[[1]]": the depth counts containers, and the number inside is not one
// of them.
std::string Nested(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += "1";
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

fs::path PreferencesPath(std::string_view suffix = "") {
    return App::dataFolder / fmt::format("preferences.json{}", suffix);
}

TEST(Files, AProcessKilledWhileItWritesLeavesOneWholeFile) {
    const fs::path path = App::dataFolder / "save";
    // Lengths and letters differ, so a cut-off or mixed file equals neither version.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(100'000, 'b')};
    Files::Write(path, versions[0]);

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must not leave this loop, or it would carry on with the test as a second
            // process. It begins with version 1, as the file first holds version 0.
            for (size_t turn = 1;; ++turn) Files::Write(path, versions[turn % 2]);
        }
        usleep(useconds_t(Random.Range(0, 6000)));
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nothing changes the file during the read and no
        // zombie process stays behind.
        waitpid(writer, nullptr, 0);
        const auto left = Files::Read(path);
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST(Files, EveryDamagedCopyIsKeptUntilTooManyCameAfterIt) {
    const fs::path path = App::dataFolder / "bike.gd";
    // Close to the names of real copies, but with a leading zero, a letter, a sign or an extra
    // ending; they must be neither renumbered nor deleted.
    const std::string lookalikes[] = {"bike.gd.bad.01", "bike.gd.bad.x", "bike.gd.bad.-1", "bike.gd.bad.2.tmp"};
    for (const std::string& name : lookalikes) Files::Write(App::dataFolder / name, "not ours");
    const auto content = [](int round) { return fmt::format("damaged in round {}", round); };

    std::vector<fs::path> copies;
    for (int round = 0; round < Files::KeptDamagedCopies + 3; ++round) {
        Files::Write(path, content(round));
        copies.push_back(Files::KeepAside(path));
        EXPECT_EQ(copies.back().filename(), round == 0 ? "bike.gd.bad" : fmt::format("bike.gd.bad.{}", round));
        EXPECT_FALSE(fs::exists(path));
        for (int earlier = 0; earlier <= round; ++earlier) {
            // After round r the copies from r - KeptDamagedCopies + 1 to r remain. The last round
            // is KeptDamagedCopies + 2, so by then copies 0, 1 and 2 are gone.
            const bool isKept = round - earlier < Files::KeptDamagedCopies;
            EXPECT_EQ(Files::Read(copies[size_t(earlier)]), isKept ? std::optional(content(earlier)) : std::nullopt)
                << "round " << round << ", copy " << earlier;
        }
    }
    for (const std::string& name : lookalikes) EXPECT_EQ(Files::Read(App::dataFolder / name), "not ours") << name;
    EXPECT_EQ(Files::KeepAside(path), fs::path()) << "there is no file left to move";
}

TEST(Files, ADamagedFileIsKeptWhateverNamesLieBesideIt) {
    // Copies at the top of the numbers, which the game's numbering could not go on from, beside copies of its own.
    const struct {
        std::vector<std::string> top, own;
    } cases[] = {
        {{"bike.gd.bad.4294967295"}, {}},
        {{"bike.gd.bad.4294967295"}, {"bike.gd.bad"}},
        {{"bike.gd.bad.4294967294", "bike.gd.bad.4294967295"}, {"bike.gd.bad.3"}},
    };
    const fs::path path = App::dataFolder / "bike.gd";
    const auto content = [](int round) { return fmt::format("damaged in round {}", round); };
    for (const auto& [top, own] : cases) {
        // Removes the folder itself too, so Files::Write has to create it again.
        fs::remove_all(App::dataFolder);
        for (const std::string& name : top) Files::Write(App::dataFolder / name, "put there");
        for (const std::string& name : own) Files::Write(App::dataFolder / name, "an earlier copy");
        std::vector<fs::path> copies;
        for (int round = 0; round < Files::KeptDamagedCopies + 2; ++round) {
            Files::Write(path, content(round));
            copies.push_back(Files::KeepAside(path));
            ASSERT_NE(copies.back(), fs::path()) << top.front() << ", round " << round;
            EXPECT_EQ(Files::KeptAsideNote(copies.back()), "kept as " + copies.back().filename().string());
        }
        // The game's own copies go oldest first, as ever, and those at the top stay.
        for (int round = 0; round < int(copies.size()); ++round) {
            // With KeptDamagedCopies + 2 copies made, 0 and 1 have been removed and 2 is the
            // oldest left.
            const bool isKept = int(copies.size()) - round <= Files::KeptDamagedCopies;
            EXPECT_EQ(Files::Read(copies[size_t(round)]), isKept ? std::optional(content(round)) : std::nullopt)
                << top.front() << ", round " << round;
        }
        for (const std::string& name : top) EXPECT_EQ(Files::Read(App::dataFolder / name), "put there") << name;
        for (const std::string& name : own) EXPECT_FALSE(fs::exists(App::dataFolder / name)) << name;
    }
}

TEST(OutsideJson, NestsAsDeepAsItMayAndNoDeeper) {
    for (const auto& [open, close] : {std::pair{"[", "]"}, {"{\"a\": ", "}"}}) {
        EXPECT_NO_THROW(ParseOutsideJson(Nested(DeepestOutsideJson, open, close))) << open;
        EXPECT_THROW(ParseOutsideJson(Nested(DeepestOutsideJson + 1, open, close)), OutsideJsonError) << open;
    }
}

TEST(OutsideJson, SaysWhatIsWrongWithoutTheJsonLibrarysCode) {
    // The message is matched from its very start, so the library's bracketed prefix must be gone.
    // Column 3 is the end of the input after the two characters of "[1"; 1e999 is well-formed but
    // too large for a double.
    for (const auto& [text, message] :
         {std::pair{"[1", "parse error at line 1, column 3: "}, {R"({"a": 1e999})", "number overflow parsing '1e999'"}})
        EXPECT_THAT([&] { ParseOutsideJson(text); },
                    testing::ThrowsMessage<OutsideJsonError>(testing::StartsWith(message)));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndOnlyAChangeIsWritten) {
    const fs::path path = PreferencesPath();
    Files::Write(path, "{\"volume\": ");
    ExpectError("is unreadable");
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3);
    EXPECT_EQ(Files::Read(PreferencesPath(".bad")), "{\"volume\": ");
    EXPECT_EQ(LogCount("kept as preferences.json.bad"), 1);

    Preferences::SetFloat("volume", 1.f);
    Preferences::Save();
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3) << "a key holds one type";
    // A successful removal proves that the first save wrote the file. Setting the same value again
    // is no change, so the second save writes nothing and the file stays absent.
    ASSERT_TRUE(fs::remove(path));
    Preferences::SetFloat("volume", 1.f);
    Preferences::Save();
    EXPECT_FALSE(fs::exists(path));
}

TEST(Preferences, OnlyTopLevelNumbersAndTextsAreKeptHoweverDeepTheFileIsNested) {
    const fs::path path = PreferencesPath();
    // Doubled braces are fmt's escape for single ones. The values nest 10,000 and 100,000 deep, so
    // a reader that recursed at every level could run out of stack.
    Files::Write(path, fmt::format(R"({{"volume": 7, "deep": {}, "deeper": {}, "sound": true, "gone": null,
                                      "name": "Rider", "brightness": 0.5, "list": [1, 2]}})",
                                   Nested(10'000, "{\"a\": ", "}"), Nested(100'000, "[", "]")));

    EXPECT_EQ(Preferences::GetInt("volume"), 7);
    EXPECT_EQ(Preferences::GetString("name"), "Rider");
    EXPECT_EQ(Preferences::GetFloat("brightness"), 0.5f);
    for (const char* key : {"deep", "deeper", "sound", "gone", "list"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_FALSE(fs::exists(PreferencesPath(".bad"))) << "an object is not set aside";

    Preferences::Save();
    const auto written = Files::Read(path);
    ASSERT_TRUE(written);
    // Dropped keys are not written back, which shrinks the file from about 270,000 bytes to under
    // 100.
    EXPECT_LT(written->size(), 100u);
    EXPECT_EQ(nlohmann::json::parse(*written),
              nlohmann::json::parse(R"({"volume": 7, "name": "Rider", "brightness": 0.5})"));
}

TEST(Preferences, TextsLongerThanAnyTheGameWritesAreDropped) {
    const std::string longest(Preferences::LongestText, 'u');
    // The single x takes motto one character past LongestText.
    Files::Write(PreferencesPath(),
                 fmt::format(R"({{"UserId": "{}", "motto": "{}x", "volume": 7}})", longest, longest));
    EXPECT_EQ(Preferences::GetString("UserId"), longest);
    EXPECT_FALSE(Preferences::HasKey("motto"));

    Preferences::Save();
    EXPECT_EQ(nlohmann::json::parse(*Files::Read(PreferencesPath())),
              (nlohmann::json{{"UserId", longest}, {"volume", 7}}));
}

TEST(Preferences, AFractionBeyondTheRangeOfAFloatReadsAsAbsent) {
    Files::Write(PreferencesPath(), R"({"huge": 1e308, "low": -3.5e38, "largest": 3.4e38, "whole": 3})");
    // The largest float is about 3.4028e38, so 3.4e38 just fits and -3.5e38 does not; 1e308 fits a
    // double only. The 3 is stored as a whole number, which GetFloat treats as absent.
    for (const auto& [key, read] : {std::pair{"huge", -1.f}, {"low", -1.f}, {"largest", 3.4e38f}, {"whole", -1.f}})
        EXPECT_EQ(Preferences::GetFloat(key, -1.f), read) << key;
}

/// The parameter is how many bytes the file holds beyond the largest that is read.
class LargePreferences : public testing::TestWithParam<size_t> {};

TEST_P(LargePreferences, AreSetAsideAsDamaged) {
    const size_t size = Preferences::LargestFile + GetParam();
    std::string text = R"({"volume": 7)";
    // An entry is shorter than the 40 characters left free, so the subtraction below cannot wrap
    // around, and the spaces and brace bring the text to exactly size bytes.
    for (int key = 0; text.size() + 40 < size; ++key) text += fmt::format(R"(, "key{}": {})", key, key);
    text += std::string(size - text.size() - 1, ' ') + "}";
    Files::Write(PreferencesPath(), text);
    const bool isTooLarge = GetParam() > 0;
    if (isTooLarge) ExpectError("kept as preferences.json.bad");

    EXPECT_EQ(Preferences::GetInt("volume"), isTooLarge ? 0 : 7);
    // Finding key1000 shows that the file was read well past its beginning.
    EXPECT_EQ(Preferences::HasKey("key1000"), !isTooLarge);
    EXPECT_EQ(fs::exists(PreferencesPath(".bad")), isTooLarge);
    Preferences::SetInt("volume", 8);
    Preferences::Save();
    EXPECT_EQ(fs::file_size(PreferencesPath()) < 100, isTooLarge) << "only what the game holds is written";
}

// The largest size that is still read, one byte more, and far more.
INSTANTIATE_TEST_SUITE_P(Preferences, LargePreferences, testing::Values(0, 1, 50'000'000));

}  // namespace
}  // namespace Testing
