/*
 * Encodes a `Graph` as a byte stream: header, library, objects, end mark. Starting from the root,
 * `PutObject` writes a node's values, and `PutNode` decides for each node it meets whether to
 * write it in place or to queue it and leave a reference. `Write` works through that queue until
 * no object is left, so nodes that the root does not lead to are not written.
 */
#include <bit>
#include <type_traits>

#include "engine/storage/nrbf/Graph.h"

namespace Engine::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the stream as they lie in memory");

// Libraries and objects share one range of ids. `IdOf` therefore starts above this one: node 0
// gets id 2.
constexpr int32_t libraryId = 1;

/// Writes strings and value types where they are used, and every other object after the one that first refers to it.
class GraphWriter {
public:
    explicit GraphWriter(const Graph& graph)
        : graph(graph), isMet(graph.nodes.size()), firstInstanceOf(graph.layouts.size()) {}

    std::string Write() && {
        Put(RecordType::StreamHeader, IdOf(graph.root), int32_t{-1}, int32_t{1}, int32_t{0});
        Put(RecordType::Library, libraryId);
        PutText(libraryName);
        // Marked as met before anything is written, so that an object referring back to the root
        // does not queue it again.
        Meet(graph.root);
        waiting.push_back(graph.root);
        // `PutObject` appends to `waiting` while this loop runs, so it must go by position and ask
        // for the size each time.
        for (size_t next = 0; next < waiting.size(); ++next) PutObject(waiting[next]);
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    static int32_t IdOf(NodeIndex index) { return index.value + libraryId + 1; }

    // Writes each argument at the full size of its type, so the type decides the format: an
    // int32_t gives four bytes, a uint8_t one. Cast wherever the type is not already exact.
    template <class... T>
    void Put(T... numbers) {
        (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    /// The length comes first, seven bits to a byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        // The cast keeps the low eight bits: 300 is written as 0xAC, then 300 >> 7 = 2 as 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    /// True the first time.
    bool Meet(NodeIndex index) {
        const auto position = static_cast<size_t>(index.value);
        if (isMet[position]) return false;
        isMet[position] = true;
        return true;
    }

    // Needs a node with a layout, thus an array or an instance; strings are written by `PutNode`.
    void PutObject(NodeIndex index) {
        const Node& node = graph[index];
        const Layout& layout = graph.LayoutOf(node);
        if (node.kind == Node::Kind::Array) {
            constexpr uint8_t singleDimension = 0;
            constexpr int32_t rank = 1;
            Put(RecordType::Array, IdOf(index), singleDimension, rank, static_cast<int32_t>(node.values.size()));
            Put(layout.members.front().type);
            PutTypeDetail(layout.members.front());
        } else {
            // Value types take the negated id: node 5 is written as -7. Ids start at 2, so the two
            // signs never collide.
            PutClass(layout.isValueType ? -IdOf(index) : IdOf(index), node.layout, layout);
        }
        for (const Value& value : node.values) PutValue(value);
    }

    /// A class is spelled out at its first instance; later ones point there.
    void PutClass(int32_t id, int32_t layoutIndex, const Layout& layout) {
        // 0 can mark a class as not yet written, because no object has that id, negated or not.
        int32_t& firstInstance = firstInstanceOf[static_cast<size_t>(layoutIndex)];
        if (firstInstance != 0) return Put(RecordType::ClassWithId, id, firstInstance);

        firstInstance = id;
        Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(layout.name);
        Put(static_cast<int32_t>(layout.members.size()));
        // Names, types and details go out as three separate columns, the order in which
        // `ReadLayout` takes them back.
        for (const Member& member : layout.members) PutText(member.name);
        for (const Member& member : layout.members) Put(member.type);
        for (const Member& member : layout.members) PutTypeDetail(member);
        if (!layout.isSystem) Put(libraryId);
    }

    void PutTypeDetail(const Member& member) {
        if (member.type == BinaryType::Primitive) Put(member.primitive);
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) PutText(member.className);
        if (member.type == BinaryType::Class) Put(libraryId);
    }

    // Numbers go out bare, with no byte to tell their type. The alternative held must match the
    // member's declared primitive: an int32_t in an `Int64` field would shift everything after it
    // by four bytes.
    void PutValue(const Value& value) {
        std::visit(
            [this]<class T>(const T& content) {
                if constexpr (std::is_arithmetic_v<T>) {
                    Put(content);
                } else if constexpr (std::is_same_v<T, NodeIndex>) {
                    PutNode(content);
                } else {
                    Put(RecordType::Null);
                }
            },
            value);
    }

    void PutNode(NodeIndex index) {
        const Node& node = graph[index];
        // A node is met when it is queued, not when it is written, so two fields that share an
        // object queue it once. This also ends cycles.
        if (Meet(index)) {
            if (node.kind == Node::Kind::String) {
                Put(RecordType::String, IdOf(index));
                return PutText(node.text);
            }
            // Written in place, so no reference follows; other objects fall through to one.
            if (graph.LayoutOf(node).isValueType) return PutObject(index);
            waiting.push_back(index);
        }
        Put(RecordType::MemberReference, IdOf(index));
    }

    // Only referred to, so the graph must outlive the writer.
    const Graph& graph;
    std::string bytes;
    std::vector<bool> isMet;               ///< by node
    std::vector<int32_t> firstInstanceOf;  ///< object id by layout; 0 until the class has been written
    // Never shortened: `Write` advances through it by position.
    std::vector<NodeIndex> waiting;
};

}  // namespace

std::string WriteGraph(const Graph& graph) {
    return GraphWriter(graph).Write();
}

}  // namespace Engine::Nrbf
