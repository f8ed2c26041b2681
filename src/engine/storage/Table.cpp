/*
 * Parses a JSON text once and hands out `Table` values, which are light pointers to nodes of that
 * one shared document. Each step down, by key or by row, also extends a readable path, so that
 * `Fail` can name the file and the entry. Looking up a member records it in the document,
 * whichever table did so, and `RejectUnread` later walks the tree for members that were left out.
 * The `Convert` overloads check a node's type and range before they take its value.
 */
#include "engine/storage/Table.h"

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/InputError.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideJson.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// Tables and `lookedUp` hold addresses of nodes inside `root`, so `root` must not change once
// `Parse` has returned. The shared pointer in each table keeps it alive.
struct Table::Document {
    std::string fileName;
    Json root;
    std::unordered_set<const Json*> lookedUp;
};

Table::Table(std::shared_ptr<Document> document, const Json& node, std::string place)
    : document(std::move(document)), node(&node), place(std::move(place)) {}

Table Table::Load(const std::filesystem::path& path) {
    const std::filesystem::path fullPath = App::assetFolder / path;
    return Parse(Files::ReadInput(fullPath), fullPath.string());
}

Table Table::Parse(std::string_view text, std::string fileName) {
    const auto document = std::make_shared<Document>();
    try {
        // No callback, exceptions on, and comments skipped.
        document->root = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        throw InputError(fmt::format("{}: {}", fileName, WithoutJsonCode(error.what())));
    }
    // Moved only now, since the handler above still needs the name.
    document->fileName = std::move(fileName);
    return {document, document->root, ""};
}

// Testing for a key does not count as reading it: `RejectUnread` still reports a member that was
// only tested for.
bool Table::Has(std::string_view key) const {
    Check(node->is_object(), "expected an object");
    return node->contains(std::string(key));
}

Table Table::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const Json& member = node->at(std::string(key));
    // The node's address is noted, not its name, so reading "price" in one row does not excuse an
    // unread "price" in another.
    document->lookedUp.insert(&member);
    // "price" below `items[2]` gives `items[2].price`; at the root, where the place is empty, it
    // is just `price`.
    return {document, member, fmt::format("{}{}{}", place, place.empty() ? "" : ".", key)};
}

std::vector<Table> Table::Rows() const {
    Check(node->is_array(), "expected a list");
    std::vector<Table> rows;
    for (const Json& row : *node) {
        // The id is dumped as JSON, so a text keeps its quotes: `items[2] "drifter"`. A row that
        // is no object contains no "id" and gets the number alone.
        const std::string id = row.contains("id") ? " " + row["id"].dump() : "";
        rows.push_back({document, row, fmt::format("{}[{}]{}", place, rows.size(), id)});
    }
    return rows;
}

std::vector<std::string> Table::Keys() const {
    Check(node->is_object(), "expected an object");
    std::vector<std::string> keys;
    for (const auto& member : node->items()) keys.push_back(member.key());
    return keys;
}

void Table::RejectUnread() const {
    if (node->is_array()) {
        for (const Table& row : Rows()) row.RejectUnread();
    } else if (node->is_object()) {
        for (const std::string& key : Keys()) {
            // The check must come before the lookup on the next line, which itself marks the
            // member as read.
            if (!document->lookedUp.contains(&node->at(key))) Fail(fmt::format("unknown entry \"{}\"", key));
            (*this)[key].RejectUnread();
        }
    }
}

void Table::Fail(std::string_view problem) const {
    throw InputError(fmt::format("{}: {}{}{}", document->fileName, place, place.empty() ? "" : ": ", problem));
}

void Table::Convert(bool& value) const {
    Check(node->is_boolean(), "expected true or false");
    value = node->get<bool>();
}

void Table::Convert(int& value) const {
    // Compared as a double, so that a whole number too large for an int is refused before it is
    // narrowed. 3.0 is refused too, since JSON holds it as a fraction, and so is -2147483648,
    // whose magnitude is one above `INT_MAX`.
    Check(node->is_number_integer() && std::abs(node->get<double>()) <= INT_MAX, "expected a whole number");
    value = node->get<int>();
}

void Table::Convert(float& value) const {
    // Whole numbers pass as well. The limit keeps a large double such as 1e300 from reaching the
    // conversion to float.
    Check(node->is_number() && std::abs(node->get<double>()) <= FLT_MAX, "expected a number");
    value = node->get<float>();
}

void Table::Convert(std::string& value) const {
    Check(node->is_string(), "expected a text");
    value = node->get<std::string>();
}

void Table::Convert(Vec2& value) const {
    const auto numbers = As<std::vector<float>>();
    Check(numbers.size() == 2, "expected two numbers");
    value = {numbers[0], numbers[1]};
}

void Table::Convert(Vec3& value) const {
    const auto numbers = As<std::vector<float>>();
    Check(numbers.size() == 3, "expected three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

void Table::Convert(Color& value) const {
    const auto color = Color::Parse(As<std::string>());
    Check(color.has_value(), "expected a colour such as \"#FF8800\"");
    value = *color;
}

void Table::Convert(Curve& value) const {
    std::vector<Curve::Key> keys;
    for (const Table& row : Rows()) {
        const auto point = row.As<Vec2>();
        // Times must rise strictly: [[0, 1], [0, 2]] fails at the second row, and the message
        // names that row. An empty list passes and gives a curve without keys.
        row.Check(keys.empty() || point.x > keys.back().time, "times must rise");
        keys.push_back({point.x, point.y});
    }
    value = Curve::Linear(std::move(keys));
}

}  // namespace Engine
