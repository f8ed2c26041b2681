/*
 * Decodes a byte stream into a `Graph` in one forward pass, followed by a pass that links the
 * objects. `Read` takes the outermost records in turn; `ReadObject` defines each one under its
 * stream id, and `ReadValue` goes back to it for objects written inside others. All bytes are
 * drawn through `Take`, which checks the length, while `valuesLeft` and the depth limit bound what
 * a short stream can ask for. References hold stream ids until `ResolveReferences` turns them into
 * node positions, so an object may be referred to before it appears. Any fault throws, and the
 * half-built graph is dropped with the reader.
 */
#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <map>

#include "engine/storage/nrbf/Graph.h"

namespace Engine::Nrbf {
namespace {

/// Objects written inside objects. Honest streams nest only value types, a few deep.
constexpr int maxDepth = 32;

/// A run of nulls is the one thing that takes less room in the stream than in memory. Lists pad their arrays with at
/// most as many nulls as they hold items, so honest streams stay far below this.
constexpr size_t valuesPerByte = 2;

class GraphReader {
public:
    explicit GraphReader(std::string_view bytes)
        : rest(bytes), size(bytes.size()), valuesLeft(valuesPerByte * bytes.size()) {}

    // Callable only on a temporary, because it moves the graph out. The root is looked up last,
    // since its object may stand anywhere in the stream.
    Graph Read() && {
        const int32_t rootId = ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
        ResolveReferences();
        graph.root = NodeWithId(rootId);
        return std::move(graph);
    }

private:
    // The position is the count of bytes taken so far, so it points just past the last item read,
    // not at its start.
    [[noreturn]] void Fail(std::string_view what) const {
        throw FormatError(fmt::format("{} at byte {} of {}", what, size - rest.size(), size));
    }

    std::string_view Take(size_t count) {
        if (count > rest.size()) Fail("unexpected end of data");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Copied with `memcpy`, as the number may lie at any alignment. An enumeration read this way
    // can hold any byte value, so callers must refuse those they do not know.
    template <class T>
    T Get() {
        T number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    size_t GetCount() {
        const auto count = Get<int32_t>();
        if (count < 0) Fail("negative count");
        return static_cast<size_t>(count);
    }

    std::string_view GetText() {
        size_t length = 0;
        // Seven bits to a byte, lowest first, with the top bit set while more follow: 0xAC 0x02 is
        // 44 + (2 << 7) = 300. A fifth byte that still asks for more is refused.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto part = Get<uint8_t>();
            length |= static_cast<size_t>(part & 0x7F) << shift;
            if (part < 0x80) return Take(length);
        }
        Fail("malformed text length");
    }

    int32_t ReadHeader() {
        if (Get<RecordType>() != RecordType::StreamHeader) Fail("no stream header");
        const auto rootId = Get<int32_t>();
        // The second header number is stepped over, but must be consumed to reach the version.
        Get<int32_t>();
        const auto major = Get<int32_t>();
        const auto minor = Get<int32_t>();
        if (major != 1 || minor != 0) Fail("unknown format version");
        return rootId;
    }

    /// Library records may stand before any other. Classes are told apart by name alone, so they are stepped over.
    RecordType NextRecord() {
        auto type = Get<RecordType>();
        for (; type == RecordType::Library; type = Get<RecordType>()) {
            // The library's id, then its name.
            Get<int32_t>();
            GetText();
        }
        return type;
    }

    /// Returns the object's id.
    int32_t ReadObject(RecordType type, int depth) {
        // Each level of nesting is a level of recursion here, so the limit guards the call stack.
        // Outermost objects have depth 0.
        if (depth > maxDepth) Fail("objects nested too deeply");
        const auto id = Get<int32_t>();
        switch (type) {
            case RecordType::String: Define(id, {Node::Kind::String, -1, std::string(GetText()), {}}); break;
            // The record names an earlier instance and borrows its class. Unlike a member
            // reference this is looked up at once, so that instance must already have been
            // defined.
            case RecordType::ClassWithId: ReadInstance(id, LayoutOfInstance(Get<int32_t>()), depth); break;
            case RecordType::SystemClassWithMembersAndTypes: ReadInstance(id, ReadLayout(true), depth); break;
            case RecordType::ClassWithMembersAndTypes: ReadInstance(id, ReadLayout(false), depth); break;
            case RecordType::Array:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: ReadArray(id, type, depth); break;
            default: Fail("unexpected record");
        }
        return id;
    }

    NodeIndex Define(int32_t id, Node node) {
        const NodeIndex index = graph.Add(std::move(node));
        // Ids come from the stream and may be negative or have gaps, hence a map to positions. A
        // repeated id would make references ambiguous.
        if (!nodeById.emplace(id, index).second) Fail("object id used twice");
        return index;
    }

    NodeIndex NodeWithId(int32_t id) const {
        const auto found = nodeById.find(id);
        if (found == nodeById.end()) Fail("reference to a missing object");
        return found->second;
    }

    int32_t LayoutOfInstance(int32_t id) const {
        const Node& node = graph[NodeWithId(id)];
        if (node.kind != Node::Kind::Instance) Fail("class taken from an object that has none");
        return node.layout;
    }

    // The parts are stored in columns: all names, then all types, then the details of each type,
    // and for a class of a library its id at the end. The loops cannot be merged into one.
    int32_t ReadLayout(bool isSystem) {
        Layout layout;
        layout.name = GetText();
        layout.isSystem = isSystem;
        // Nothing is reserved from the count. Each name takes at least one byte, so an inflated
        // count soon runs out of data.
        for (size_t left = GetCount(); left > 0; --left) {
            const std::string_view name = GetText();
            layout.members.emplace_back().name = name;
        }
        for (Member& member : layout.members) member.type = Get<BinaryType>();
        for (Member& member : layout.members) ReadTypeDetail(member);
        if (!isSystem) Get<int32_t>();
        graph.layouts.push_back(std::move(layout));
        return static_cast<int32_t>(graph.layouts.size()) - 1;
    }

    // What follows a type depends on it: a primitive type, a class name, a class name with a
    // library id, or nothing. Skipping the wrong amount would misread everything after it.
    void ReadTypeDetail(Member& member) {
        if (member.type > BinaryType::PrimitiveArray) Fail("unknown member type");
        if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
            member.primitive = Get<PrimitiveType>();
        }
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) member.className = GetText();
        if (member.type == BinaryType::Class) Get<int32_t>();
    }

    void ReadInstance(int32_t id, int32_t layout, int depth) {
        // Defined before its values are read, so that an object nested in it can already take over
        // its class.
        const NodeIndex index = Define(id, {Node::Kind::Instance, layout, {}, {}});
        const size_t count = graph.LayoutOf(graph[index]).members.size();
        // Collected outside the node, because nested objects add to `graph.nodes` and may move it.
        // For the same reason the node is found by index each time.
        std::vector<Value> values;
        while (values.size() < count) {
            // One round may fill several members: a run of three nulls counts for three. The next
            // member is therefore chosen by how many values there are. `ReadValue` takes the types
            // by copy, as nested classes may move the layouts.
            const Member& member = graph.LayoutOf(graph[index]).members[values.size()];
            ReadValue(member.type, member.primitive, values, count, depth);
        }
        graph[index].values = std::move(values);
    }

    void ReadArray(int32_t id, RecordType type, int depth) {
        if (type == RecordType::Array) {
            constexpr uint8_t lastShapeWithoutOffsets = 2;
            // The shape byte comes first, then the number of dimensions, which must be one.
            if (Get<uint8_t>() > lastShapeWithoutOffsets || Get<int32_t>() != 1) Fail("unsupported array shape");
        }
        const size_t count = GetCount();
        Member element;
        if (type == RecordType::Array) element.type = Get<BinaryType>();
        // Arrays of objects and of strings keep the default `Object`. That is enough, since
        // `ReadValue` only distinguishes primitives from everything else.
        if (type == RecordType::ArraySinglePrimitive) element.type = BinaryType::Primitive;
        ReadTypeDetail(element);

        // Arrays get no layout, so `LayoutOf` must not be called on them.
        const NodeIndex index = Define(id, {Node::Kind::Array, -1, {}, {}});
        std::vector<Value> values;
        while (values.size() < count) ReadValue(element.type, element.primitive, values, count, depth);
        graph[index].values = std::move(values);
    }

    /// Appends one value, or a run of nulls, to `values`, which may grow to `limit`. Until `ResolveReferences`, a
    /// `NodeIndex` holds an object id: the object may come later in the stream.
    void ReadValue(BinaryType type, PrimitiveType primitive, std::vector<Value>& values, size_t limit, int depth) {
        // The subtraction cannot wrap, as callers ask for a value only while `values` is shorter
        // than `limit`. `valuesLeft` is shared by the whole stream: 100 bytes allow 200 values in
        // all, so a five-byte run that claims a billion nulls fails before anything is allocated.
        const auto append = [&](const Value& value, size_t count = 1) {
            if (count > limit - values.size() || count > valuesLeft) Fail("too many values");
            valuesLeft -= count;
            values.insert(values.end(), count, value);
        };
        // A primitive member has no record byte before it; its type was given with the class or
        // array.
        if (type == BinaryType::Primitive) return append(ReadPrimitive(primitive));
        switch (const RecordType record = NextRecord()) {
            case RecordType::Null: return append({});
            case RecordType::NullMultiple256: return append({}, Get<uint8_t>());
            case RecordType::NullMultiple: return append({}, GetCount());
            case RecordType::MemberPrimitiveTyped: return append(ReadPrimitive(Get<PrimitiveType>()));
            case RecordType::MemberReference: return append(NodeIndex{Get<int32_t>()});
            // An object written in place is stored as a reference to its own id, just as if it had
            // been written elsewhere.
            default: return append(NodeIndex{ReadObject(record, depth + 1)});
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean: return Get<uint8_t>() != 0;
            case Int32: return Get<int32_t>();
            case Int64: return Get<int64_t>();
            case Single: return Get<float>();
            case Byte:
            case SByte: Take(1); break;
            case Int16:
            case UInt16: Take(2); break;
            case UInt32: Take(4); break;
            case Double:
            case TimeSpan:
            case DateTime:
            case UInt64: Take(8); break;
            // Stored as a text with its length in front.
            case Decimal: GetText(); break;
            case Char:  // UTF-8: the leading ones of the first byte count the bytes.
                // An ASCII byte has no leading ones and stands alone; 0xC3 has two, so one more
                // byte is taken, and 0xE2 has three, so two more.
                if (const int length = std::countl_one(Get<uint8_t>())) Take(static_cast<size_t>(length - 1));
                break;
            default: Fail("unknown primitive type");
        }
        return Foreign{};
    }

    // Must run exactly once, after the last object: it overwrites ids with positions, and a second
    // run would take those positions for ids.
    void ResolveReferences() {
        for (Node& node : graph.nodes) {
            for (Value& value : node.values) {
                if (auto* reference = std::get_if<NodeIndex>(&value)) *reference = NodeWithId(reference->value);
            }
        }
    }

    // The part not yet read. It views the caller's bytes, which must outlive the reader.
    std::string_view rest;
    const size_t size;
    size_t valuesLeft;
    Graph graph;
    std::map<int32_t, NodeIndex> nodeById;  ///< ordered, since a file could choose ids that all hash alike
};

}  // namespace

Graph ReadGraph(std::string_view bytes) {
    return GraphReader(bytes).Read();
}

}  // namespace Engine::Nrbf
