/*
 * Checks an object-graph encoder and decoder against bytes assembled by hand, then by round trips
 * and with malformed input. Stream chains small appenders into the expected or broken bytes, while
 * the record structs list their fields once in Describe. Kit and LaterKit share a record name, so
 * the bytes of either can be decoded as the other.
 */
#include "engine/storage/nrbf/Graph.h"
#include "engine/storage/nrbf/Records.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

/// A stream spelt out by hand, from the published format.
struct Stream {
    std::string bytes;

    Stream& Byte(int value) { return Add(std::string(1, char(value))); }
    Stream& Int(int32_t value) { return Add({reinterpret_cast<const char*>(&value), sizeof value}); }
    // The length goes into a single byte, which the format takes as a whole length only up to 127.
    Stream& Text(std::string_view text) { return Byte(int(text.size())).Add(text); }
    Stream& Header(int32_t root) { return Byte(0).Int(root).Int(-1).Int(1).Int(0); }
    Stream& Add(std::string_view more) {
        bytes += more;
        return *this;
    }
};

enum class Side { Left, Right };

struct Part {
    int32_t size = 0;

    static constexpr std::string_view recordName = "Part";
    void Describe(Nrbf::Fields& fields) { fields("size", size); }
};

struct Kit {
    std::optional<std::string> label;
    std::optional<std::string> note;
    Side side = Side::Left;
    std::vector<std::shared_ptr<Part>> parts;

    static constexpr std::string_view recordName = "Kit";
    void Describe(Nrbf::Fields& fields) {
        fields("label", label);
        fields("note", note);
        fields("side", side, "Side");
        fields("parts", parts);
    }
};

/// `Kit` as another build might have it.
struct LaterKit {
    int64_t serial = 7;
    std::string label;

    static constexpr std::string_view recordName = "Kit";
    void Describe(Nrbf::Fields& fields) {
        fields("serial", serial);
        fields("label", label);
    }
};

Kit SampleKit() {
    // One part stands twice in the list, so the stream must hold it once and refer to it twice.
    const auto part = std::make_shared<Part>(5);
    return {"", std::nullopt, Side::Right, {part, part, std::make_shared<Part>(6)}};
}

TEST(Nrbf, WritesTheRecordsOfThePublishedFormat) {
    const std::string library(Nrbf::libraryName);
    const std::string listClass = "System.Collections.Generic.List`1[[Part, " + library + "]]";
    Stream expected;
    expected.Header(2).Byte(12).Int(1).Text(library);
    // The root: its class, four member names, their kinds (string, string, class, system class) and details.
    expected.Byte(5).Int(2).Text("Kit").Int(4).Text("label").Text("note").Text("side").Text("parts");
    // Only the last two kinds carry details: the enum's class name with library 1, and the list's
    // name alone. The closing 1 is the library of Kit itself.
    expected.Byte(1).Byte(1).Byte(4).Byte(3).Text("Side").Int(1).Text(listClass).Int(1);
    expected.Byte(6).Int(3).Text("").Byte(10);
    // The enum is written in place as a class with one int member, under a negative id;
    // Side::Right gives the final 1.
    expected.Byte(5).Int(-4).Text("Side").Int(1).Text("value__").Byte(0).Byte(8).Int(1).Int(1);
    expected.Byte(9).Int(8);
    // The list, its array of three references, and the two parts.
    expected.Byte(4).Int(8).Text(listClass).Int(3).Text("_items").Text("_size").Text("_version");
    expected.Byte(4).Byte(0).Byte(0).Text("Part[]").Int(1).Byte(8).Byte(8).Byte(9).Int(7).Int(3).Int(0);
    expected.Byte(7).Int(7).Byte(0).Int(1).Int(3).Byte(4).Text("Part").Int(1);
    expected.Byte(9).Int(5).Byte(9).Int(5).Byte(9).Int(6);
    expected.Byte(5).Int(5).Text("Part").Int(1).Text("size").Byte(0).Byte(8).Int(1).Int(5);
    // The second part borrows the class description of object 5, so just its own id 6 and its size
    // 6 are new before the end record.
    expected.Byte(1).Int(6).Int(5).Int(6).Byte(11);

    EXPECT_EQ(Nrbf::Encode(SampleKit()), expected.bytes);
}

TEST(Nrbf, KeepsNullApartFromEmptyAndSharedRecordsShared) {
    Kit written = SampleKit();
    const auto kit = Nrbf::Decode<Kit>(Nrbf::Encode(written) + "stray bytes");
    EXPECT_EQ(kit->label, "");
    EXPECT_EQ(kit->note, std::nullopt);
    EXPECT_EQ(kit->side, Side::Right);
    ASSERT_EQ(kit->parts.size(), 3u);
    // This compares pointers: both entries must be one object, not two equal ones.
    EXPECT_EQ(kit->parts[0], kit->parts[1]);
    EXPECT_EQ(kit->parts[2]->size, 6);

    written.note = std::string(20'000, 'x');  // Its length takes three bytes.
    // At seven bits a byte, two bytes reach only 16,383.
    EXPECT_EQ(Nrbf::Decode<Kit>(Nrbf::Encode(written))->note, written.note);
}

TEST(Nrbf, AFieldMoreOrFewerStillLoads) {
    Kit old = SampleKit();
    old.label = "spares";
    const auto later = Nrbf::Decode<LaterKit>(Nrbf::Encode(old));
    EXPECT_EQ(later->label, "spares");
    // The stream has no serial, so the member keeps its initial value.
    EXPECT_EQ(later->serial, 7);
    EXPECT_EQ(Nrbf::Decode<Kit>(Nrbf::Encode(*later))->label, "spares");
}

TEST(Nrbf, RefusesStreamsThatWouldCostMoreThanTheirSize) {
    Stream nested;
    nested.Header(1);
    // Each array's single element is the next array, which nests them 49,999 deep.
    for (int id = 1; id < 50'000; ++id) nested.Byte(16).Int(id).Int(1);

    // The sizes are claims that the few bytes present don't back up. The text's length, for
    // instance, is four groups of seven set bits and then a 7, which makes 2,147,483,647.
    const std::pair<const char*, std::string> hostile[] = {
        {"a root of another class", Nrbf::Encode(Part{})},
        {"a text of 2 GB", Stream().Header(1).Byte(6).Int(1).Add("\xFF\xFF\xFF\xFF\x07").bytes},
        {"2 billion members", Stream().Header(1).Byte(5).Int(1).Text("Kit").Int(INT32_MAX).bytes},
        {"2 billion nulls", Stream().Header(1).Byte(16).Int(1).Int(INT32_MAX).Byte(14).Int(INT32_MAX).Byte(11).bytes},
        {"a dangling reference", Stream().Header(1).Byte(16).Int(1).Int(1).Byte(9).Int(2).Byte(11).bytes},
        {"arrays within arrays", nested.bytes},
    };
    for (const auto& [what, bytes] : hostile) EXPECT_THROW(Nrbf::Decode<Kit>(bytes), Nrbf::FormatError) << what;
}

}  // namespace
}  // namespace Testing
