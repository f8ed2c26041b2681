/*
 * Checks the nesting while the text is being parsed, and turns the library's exceptions into
 * OutsideJsonError.
 */
#include "engine/storage/OutsideJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

nlohmann::json ParseOutsideJson(std::string_view text, int deepest) {
    using Json = nlohmann::json;
    try {
        return Json::parse(text, [deepest](int depth, Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            // The outermost bracket opens at depth 0, so with a limit of 64 the 65th level, at
            // depth 64, is refused. This exception is not one of the library's and passes the
            // catch below.
            if (opens && depth >= deepest) throw OutsideJsonError(fmt::format("nested deeper than {} levels", deepest));
            return true;
        });
    } catch (const Json::exception& error) {
        throw OutsideJsonError(std::string(WithoutJsonCode(error.what())));
    }
}

std::string_view WithoutJsonCode(std::string_view message) {
    // The result is a view into the message and lasts no longer than it does.
    const size_t end = message.find("] ");
    return message.starts_with("[json.exception.") && end != message.npos ? message.substr(end + 2) : message;
}

}  // namespace Engine
