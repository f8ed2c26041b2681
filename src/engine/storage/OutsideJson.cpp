#include "engine/storage/OutsideJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

nlohmann::json ParseOutsideJson(std::string_view text, int deepest) {
    using Json = nlohmann::json;
    return Json::parse(text, [deepest](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= deepest) throw JsonTooDeep(fmt::format("nested deeper than {} levels", deepest));
        return true;
    });
}

}  // namespace Engine
