#include "engine/storage/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

TEST(Files, AProcessKilledWhileItWritesLeavesOneWholeFile) {
    const fs::path path = App::dataFolder / "save";
    const std::string versions[] = {std::string(300'000, 'a'), std::string(100'000, 'b')};
    Files::Write(path, versions[0]);

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (size_t turn = 1;; ++turn) Files::Write(path, versions[turn % 2]);
        }
        usleep(useconds_t(Random.Range(0, 6000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto left = Files::Read(path);
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndOnlyAChangeIsWritten) {
    const fs::path path = App::dataFolder / "preferences.json";
    Files::Write(path, "{\"volume\": ");
    ExpectError("is unreadable");
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3);
    EXPECT_EQ(Files::Read(fs::path(path) += ".bad"), "{\"volume\": ");

    Preferences::SetFloat("volume", 1.f);
    Preferences::Save();
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3) << "a key holds one type";
    ASSERT_TRUE(fs::remove(path));
    Preferences::SetFloat("volume", 1.f);
    Preferences::Save();
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace Testing
