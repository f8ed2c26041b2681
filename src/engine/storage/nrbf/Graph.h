#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The published MS-NRBF object-graph format. Game code needs only "engine/storage/nrbf/Records.h".
namespace Engine::Nrbf {

/// The bytes are no graph, or not a graph of the expected record types.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a member's value is stored.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The type of a bare value.
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The byte that opens each record of a stream.
enum class RecordType : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// A field of a class, or the element of an array.
struct Member {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  ///< for `Primitive`
    std::string className;                          ///< for `Class` and `SystemClass`
};

/// What the instances of one class, or the arrays of one element type, have in common.
struct Layout {
    std::string name;
    std::vector<Member> members;  ///< an array has one: its element
    bool isSystem = false;        ///< the format's own class, which belongs to no library
    bool isValueType = false;     ///< written in place instead of being referred to
};

/// A position in `Graph::nodes`.
struct NodeIndex {
    int32_t value = 0;
};

/// A primitive of a type that no record of ours uses: stepped over, so that a field more does no harm.
struct Foreign {};

/// The content of a field or an array element. The first alternative is null.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, NodeIndex, Foreign>;

/// A string, an instance of a class, or an array.
struct Node {
    enum class Kind : uint8_t { String, Instance, Array };

    Kind kind = Kind::String;
    int32_t layout = -1;  ///< position in `Graph::layouts`
    std::string text;
    std::vector<Value> values;
};

/// A stream's content as plain data: reading one never creates an object of a type that the stream names.
struct Graph {
    std::vector<Layout> layouts;
    std::vector<Node> nodes;
    NodeIndex root;

    const Node& operator[](NodeIndex index) const { return nodes[static_cast<size_t>(index.value)]; }
    Node& operator[](NodeIndex index) { return nodes[static_cast<size_t>(index.value)]; }
    const Layout& LayoutOf(const Node& node) const { return layouts[static_cast<size_t>(node.layout)]; }

    NodeIndex Add(Node node) {
        nodes.push_back(std::move(node));
        return {static_cast<int32_t>(nodes.size()) - 1};
    }
};

/// The library that our classes are said to belong to.
inline constexpr std::string_view libraryName = "Kickstand, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string WriteGraph(const Graph& graph);

/// Reads up to the message-end record. Safe on any bytes: time, memory and depth are bounded by their number.
/// Throws `FormatError`.
Graph ReadGraph(std::string_view bytes);

}  // namespace Engine::Nrbf
