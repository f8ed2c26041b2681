/*
 * Turns a record into JSON text for one-way output. `RecordToJson` lets the record's `describe`
 * function visit its fields with a `JsonFields`, which files each value under the field's name.
 * Nested records and list items go back through `Of` with a collector of their own, so the JSON
 * nests as the records do.
 */
#include "engine/storage/RecordJson.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

class JsonFields final : public Nrbf::Fields {
public:
    static Json Of(void* record, const Nrbf::RecordInfo& info) {
        // A missing record, whether the outermost, a field or a list item, becomes JSON null
        // instead of an empty object.
        if (!record) return nullptr;
        JsonFields fields;
        info.describe(record, fields);
        return fields.object;
    }

    void operator()(std::string_view name, bool& value) override { At(name) = value; }
    void operator()(std::string_view name, int32_t& value) override { At(name) = value; }
    void operator()(std::string_view name, int64_t& value) override { At(name) = value; }
    void operator()(std::string_view name, float& value) override { At(name) = value; }
    void operator()(std::string_view name, std::optional<std::string>& value) override {
        // An absent text and an empty one both come out as "".
        At(name) = value.value_or("");
    }
    void operator()(std::string_view name, std::string& value) override { At(name) = value; }

private:
    void VisitEnum(std::string_view name, int32_t& value, std::string_view) override { At(name) = value; }
    void VisitRecord(std::string_view name, std::shared_ptr<void>& record, const Nrbf::RecordInfo& info) override {
        At(name) = Of(record.get(), info);
    }
    bool VisitList(std::string_view name, std::vector<std::shared_ptr<void>>& items,
                   const Nrbf::RecordInfo& info) override {
        // `list` stays valid through the loop because `Of` fills separate objects and adds no
        // member to this one.
        Json& list = At(name) = Json::array();
        for (const auto& item : items) list.push_back(Of(item.get(), info));
        return false;
    }

    // Use the reference before the next new name is added: an ordered object keeps its members in
    // a vector, which may move them as it grows.
    Json& At(std::string_view name) { return object[std::string(name)]; }

    Json object = Json::object();
};

}  // namespace

std::string RecordToJson(void* record, const Nrbf::RecordInfo& info) {
    // Writes a single line. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return JsonFields::Of(record, info).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
