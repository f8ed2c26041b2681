#include "support/Services.h"

#include <fstream>

#include "platform/standin/EventLog.h"

namespace Testing {
namespace {

std::vector<nlohmann::json> LinesOf(std::string_view service) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(Platform::EventLog::file());
    // A log that does not exist yet gives an empty list; a line that is not JSON throws.
    for (std::string text; std::getline(file, text);) {
        auto line = nlohmann::json::parse(text);
        if (line.at("service") == service) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<nlohmann::json> RecordedEvents(std::string_view service, std::string_view event) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : LinesOf(service))
        if (line.at("event") == event) found.push_back(line.at("data"));
    return found;
}

std::vector<std::string> RecordedEventNames(std::string_view service) {
    std::vector<std::string> names;
    for (const nlohmann::json& line : LinesOf(service)) names.push_back(line.at("event"));
    return names;
}

}  // namespace Testing
