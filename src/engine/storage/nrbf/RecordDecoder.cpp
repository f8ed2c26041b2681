/*
 * Turns a byte stream back into records by parsing it into a graph and letting each record type
 * ask for its own fields by name. Describing the root calls back into the Decoder, which looks
 * each name up in the instance that is open and recurses for nested records and lists. References
 * to one node under the same type yield one record, so sharing survives. Lookups, list items and
 * copied texts all draw on one budget, and a decode that exhausts it throws FormatError, as does a
 * value of the wrong type.
 */
#include <fmt/format.h>

#include <utility>

#include "engine/storage/nrbf/Graph.h"
#include "engine/storage/nrbf/Records.h"
#include "engine/storage/nrbf/Shape.h"

namespace Engine::Nrbf {
namespace {

/// Texts and lists are copied once for every reference to them, so a small hostile stream could ask for a great many
/// copies. This is how many characters, items and name comparisons each byte of the stream may cost.
constexpr size_t workPerByte = 64;

/// Fills records from a graph, led by the records' own field lists.
class Decoder final : public Fields {
public:
    explicit Decoder(std::string_view bytes)
        : graph(ReadGraph(bytes)), recordOfNode(graph.nodes.size()), workLeft(workPerByte * bytes.size()) {}

    std::shared_ptr<void> Decode(const RecordInfo& info) { return RecordOf("the root", graph.root, info); }

    void operator()(std::string_view name, bool& value) override { ReadPrimitive(name, value); }
    void operator()(std::string_view name, int32_t& value) override { ReadPrimitive(name, value); }
    void operator()(std::string_view name, int64_t& value) override { ReadPrimitive(name, value); }
    void operator()(std::string_view name, float& value) override { ReadPrimitive(name, value); }
    void operator()(std::string_view name, std::optional<std::string>& value) override {
        if (const Value* stored = Find(*open, name)) value = TextOf(name, *stored);
    }
    void operator()(std::string_view name, std::string& value) override {
        if (const Value* stored = Find(*open, name)) value = TextOf(name, *stored).value_or("");
    }

private:
    void VisitEnum(std::string_view name, int32_t& value, std::string_view enumName) override {
        const Value* stored = Find(*open, name);
        // An enumeration is stored as an instance of its own class with the number in one member,
        // so reading it takes two lookups. Null is refused, as it is not a node index.
        if (stored) value = As<int32_t>(name, Require(InstanceOf(name, *stored, enumName), Shape::enumValue));
    }

    void VisitRecord(std::string_view name, std::shared_ptr<void>& record, const RecordInfo& info) override {
        if (const Value* stored = Find(*open, name)) record = IsNull(*stored) ? nullptr : RecordOf(name, *stored, info);
    }

    bool VisitList(std::string_view name, std::vector<std::shared_ptr<void>>& items, const RecordInfo& info) override {
        const Value* stored = Find(*open, name);
        if (!stored) return false;
        items.clear();
        if (IsNull(*stored)) return true;

        const Node& list = NodeOf(name, *stored, Node::Kind::Instance);
        // Only the start of the class name is compared, because the item type follows it in
        // brackets. RecordOf checks the class of each item that is not null.
        if (!graph.LayoutOf(list).name.starts_with(Shape::listClass)) WrongType(name);
        const Node& array = NodeOf(name, Require(list, Shape::listItems), Node::Kind::Array);
        // A negative size turns into a huge size_t, so the one comparison below refuses it too. A
        // size below the array's length is accepted, and the values beyond it are not read.
        const auto size = static_cast<size_t>(As<int32_t>(name, Require(list, Shape::listSize)));
        if (size > array.values.size()) throw FormatError(fmt::format("{} is longer than its array", name));

        Spend(size);
        for (size_t i = 0; i < size; ++i) {
            if (!IsNull(array.values[i])) items.push_back(RecordOf(name, array.values[i], info));
        }
        return true;
    }

    [[noreturn]] static void WrongType(std::string_view name) {
        throw FormatError(fmt::format("{} has the wrong type", name));
    }

    static bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

    template <class T>
    static T As(std::string_view name, const Value& value) {
        if (!std::holds_alternative<T>(value)) WrongType(name);
        return std::get<T>(value);
    }

    // Compares before subtracting, as size_t would wrap round below zero. A stream of 100 bytes
    // starts with 6400 units; once 6000 are spent, a text of 500 characters is refused.
    void Spend(size_t work) {
        if (work > workLeft) throw FormatError("the graph unfolds to far more than its size");
        workLeft -= work;
    }

    const Value* Find(const Node& instance, std::string_view name) {
        const std::vector<Member>& members = graph.LayoutOf(instance).members;
        // The whole member list is charged even when the first name matches: asking for 5 names of
        // a layout with 5 members costs 25.
        Spend(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].name == name) return &instance.values[i];
        }
        return nullptr;
    }

    const Value& Require(const Node& instance, std::string_view name) {
        if (const Value* value = Find(instance, name)) return *value;
        throw FormatError(fmt::format("{} is missing", name));
    }

    template <class T>
    void ReadPrimitive(std::string_view name, T& value) {
        if (const Value* stored = Find(*open, name)) value = As<T>(name, *stored);
    }

    const Node& NodeOf(std::string_view name, const Value& value, Node::Kind kind) const {
        // Null and primitives fail here, so callers that accept null test for it first.
        const Node& node = graph[As<NodeIndex>(name, value)];
        if (node.kind != kind) WrongType(name);
        return node;
    }

    const Node& InstanceOf(std::string_view name, const Value& value, std::string_view className) const {
        const Node& node = NodeOf(name, value, Node::Kind::Instance);
        if (graph.LayoutOf(node).name != className) WrongType(name);
        return node;
    }

    std::optional<std::string> TextOf(std::string_view name, const Value& value) {
        if (IsNull(value)) return std::nullopt;
        const std::string& text = NodeOf(name, value, Node::Kind::String).text;
        Spend(text.size());
        return text;
    }

    std::shared_ptr<void> RecordOf(std::string_view name, const Value& value, const RecordInfo& info) {
        const Node& node = InstanceOf(name, value, info.name);
        // This reference survives the recursion below because recordOfNode gets its full size in
        // the constructor and never grows.
        Made& made = recordOfNode[static_cast<size_t>(std::get<NodeIndex>(value).value)];
        if (made.info != &info) {
            // Stored before the fields are read, so that a reference met while describing finds
            // this record instead of making another.
            made = {info.create(), &info};
            // Nested records point open at their own node. It must be put back, or the outer
            // record's remaining fields would be looked up in the wrong instance.
            const Node* outer = std::exchange(open, &node);
            info.describe(made.record.get(), *this);
            open = outer;
        }
        return made.record;
    }

    /// The record made from a node.
    struct Made {
        std::shared_ptr<void> record;
        const RecordInfo* info = nullptr;
    };

    // Declared first, since the constructor sizes recordOfNode from it.
    const Graph graph;
    std::vector<Made> recordOfNode;
    size_t workLeft;
    const Node* open = nullptr;  ///< the instance whose fields are being asked for
};

}  // namespace

std::shared_ptr<void> DecodeRecord(std::string_view bytes, const RecordInfo& info) {
    return Decoder(bytes).Decode(info);
}

}  // namespace Engine::Nrbf
