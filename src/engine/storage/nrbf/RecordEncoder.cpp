/*
 * Walks a record through its own field list and builds the graph that WriteGraph turns into bytes.
 * Each field adds a value to the open record and, for a class not met before, a member to its
 * layout, so both lists keep the same order. A nested record puts the outer one aside, collects
 * its own fields and then restores it. Maps of known records and layouts make repeated references
 * share a node and repeated types share a layout.
 */
#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/storage/nrbf/Graph.h"
#include "engine/storage/nrbf/Records.h"
#include "engine/storage/nrbf/Shape.h"

namespace Engine::Nrbf {
namespace {

Member PrimitiveMember(std::string_view name, PrimitiveType type) {
    return {std::string(name), BinaryType::Primitive, type, {}};
}

Member ClassMember(std::string_view name, std::string className, BinaryType type = BinaryType::Class) {
    return {std::string(name), type, PrimitiveType::None, std::move(className)};
}

/// Builds the graph of a record. The first instance of each class also yields the class's layout.
class Encoder final : public Fields {
public:
    // Moves the graph out, so an Encoder serves for one call.
    Graph Encode(void* root, const RecordInfo& info) && {
        graph.root = AddRecord(root, info);
        return std::move(graph);
    }

    void operator()(std::string_view name, bool& value) override { AddPrimitive(name, PrimitiveType::Boolean, value); }
    void operator()(std::string_view name, int32_t& value) override { AddPrimitive(name, PrimitiveType::Int32, value); }
    void operator()(std::string_view name, int64_t& value) override { AddPrimitive(name, PrimitiveType::Int64, value); }
    void operator()(std::string_view name, float& value) override { AddPrimitive(name, PrimitiveType::Single, value); }
    void operator()(std::string_view name, std::string& value) override { AddText(name, &value); }
    void operator()(std::string_view name, std::optional<std::string>& value) override {
        AddText(name, value ? &*value : nullptr);
    }

private:
    /// The record whose fields are being listed.
    struct Open {
        std::vector<Value> values;
        std::vector<Member> members;
        bool needsLayout = false;
    };

    void VisitEnum(std::string_view name, int32_t& value, std::string_view enumName) override {
        if (open.needsLayout) open.members.push_back(ClassMember(name, std::string(enumName)));
        const int32_t layout = LayoutFor(Use::Enum, enumName, [&] {
            return Layout{
                std::string(enumName), {PrimitiveMember(Shape::enumValue, PrimitiveType::Int32)}, false, true};
        });
        // Every enumeration value gets an instance of its own; only the layout is shared.
        open.values.emplace_back(graph.Add({Node::Kind::Instance, layout, {}, {value}}));
    }

    void VisitRecord(std::string_view name, std::shared_ptr<void>& record, const RecordInfo& info) override {
        if (open.needsLayout) open.members.push_back(ClassMember(name, std::string(info.name)));
        const Value value = ValueOf(record, info);
        open.values.push_back(value);
    }

    // A list becomes two nodes: an array with the items and a list instance that refers to it. A
    // list of A, null, A gives three array values, the first and last naming the same node, and a
    // size of 3. The Decoder leaves the null out and returns two pointers to one record.
    bool VisitList(std::string_view name, std::vector<std::shared_ptr<void>>& items, const RecordInfo& info) override {
        if (open.needsLayout) open.members.push_back(ClassMember(name, ListClassName(info), BinaryType::SystemClass));

        std::vector<Value> elements;
        for (const auto& item : items) elements.push_back(ValueOf(item, info));
        // The array's layout is nameless, with one nameless member that carries the item class.
        // Use::Array keeps its key apart from the record and list layouts under the same item
        // name.
        const int32_t arrayLayout = LayoutFor(
            Use::Array, info.name, [&] { return Layout{{}, {ClassMember({}, std::string(info.name))}, false, false}; });
        const NodeIndex array = graph.Add({Node::Kind::Array, arrayLayout, {}, std::move(elements)});

        const int32_t listLayout = LayoutFor(Use::List, info.name, [&] { return ListLayout(info); });
        const auto size = static_cast<int32_t>(items.size());
        // The values must follow the order of the members in ListLayout.
        open.values.emplace_back(graph.Add({Node::Kind::Instance, listLayout, {}, {array, size, int32_t{0}}}));
        return false;
    }

    static std::string ListClassName(const RecordInfo& item) {
        return fmt::format("{}[[{}, {}]]", Shape::listClass, item.name, libraryName);
    }

    static Layout ListLayout(const RecordInfo& item) {
        return {ListClassName(item),
                {ClassMember(Shape::listItems, fmt::format("{}[]", item.name)),
                 PrimitiveMember(Shape::listSize, PrimitiveType::Int32),
                 PrimitiveMember(Shape::listVersion, PrimitiveType::Int32)},
                true,
                false};
    }

    void AddPrimitive(std::string_view name, PrimitiveType type, Value value) {
        if (open.needsLayout) open.members.push_back(PrimitiveMember(name, type));
        open.values.push_back(value);
    }

    void AddText(std::string_view name, const std::string* text) {
        if (open.needsLayout) open.members.push_back({std::string(name), BinaryType::String, PrimitiveType::None, {}});
        // A null text is an empty Value while "" gets a string node, which keeps the two apart.
        open.values.push_back(text ? Value(graph.Add({Node::Kind::String, -1, *text, {}})) : Value());
    }

    Value ValueOf(const std::shared_ptr<void>& record, const RecordInfo& info) {
        return record ? Value(AddRecord(record.get(), info)) : Value();
    }

    NodeIndex AddRecord(void* record, const RecordInfo& info) {
        // The node is registered before the fields are visited, so a further pointer to the same
        // record gets this index. Its layout of -1 is a placeholder until the fields are known.
        const auto [known, isNew] = nodeOfRecord.try_emplace({record, &info});
        if (!isNew) return known->second;
        known->second = graph.Add({Node::Kind::Instance, -1, {}, {}});

        Open outer = std::exchange(open, {{}, {}, !layoutByUse.contains({Use::Record, info.name})});
        info.describe(record, *this);
        // Fetched only now, because describing may have added nodes and moved this one. The
        // reference to the map entry stays good, as std::map does not move its elements.
        Node& node = graph[known->second];
        node.values = std::move(open.values);
        // Layouts of nested records come first: if a Save is the root and holds just a Health,
        // Health takes layout 0 and Save layout 1.
        node.layout = LayoutFor(Use::Record, info.name,
                                [&] { return Layout{std::string(info.name), std::move(open.members), false, false}; });
        open = std::move(outer);
        return known->second;
    }

    enum class Use { Record, Enum, List, Array };

    int32_t LayoutFor(Use use, std::string_view typeName, auto make) {
        // The index is the size before the push, so make must not add layouts itself. It runs only
        // for a new key, which is when the members have been collected.
        const auto [known, isNew] =
            layoutByUse.try_emplace({use, typeName}, static_cast<int32_t>(graph.layouts.size()));
        if (isNew) graph.layouts.push_back(make());
        return known->second;
    }

    Graph graph;
    Open open;
    // The address alone would not do: a record held by value as the first member can share its
    // holder's address and would be taken for the holder.
    std::map<std::pair<void*, const RecordInfo*>, NodeIndex> nodeOfRecord;
    // The keys borrow the names, whose characters must outlive the Encoder.
    std::map<std::pair<Use, std::string_view>, int32_t> layoutByUse;
};

}  // namespace

std::string EncodeRecord(void* root, const RecordInfo& info) {
    return WriteGraph(Encoder().Encode(root, info));
}

}  // namespace Engine::Nrbf
