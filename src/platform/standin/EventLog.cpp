#include "platform/standin/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/App.h"

namespace Platform::EventLog {
namespace {

std::ofstream& Stream() {
    static auto& stream = *new std::ofstream;
    return stream;
}

}  // namespace

std::filesystem::path file() {
    return Engine::App::dataFolder / "events.jsonl";
}

void Open() {
    // A folder that cannot be made shows itself at the first save, which tells the player.
    std::error_code ignored;
    std::filesystem::create_directories(Engine::App::dataFolder, ignored);
    Stream() = std::ofstream(file(), std::ios::trunc);
}

void Write(std::string_view service, std::string_view event, const nlohmann::json& data) {
    using Line = nlohmann::ordered_json;
    const Line line{{"service", service}, {"event", event}, {"data", data}};
    Stream() << line.dump(-1, ' ', false, Line::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace Platform::EventLog
