/*
 * Each message goes to one replaceable sink under a lock, so messages from several threads arrive
 * one at a time.
 */
#include "engine/base/Log.h"

#include <cstdlib>
#include <mutex>

namespace Engine::Log {
namespace {

struct Output {
    // Recursive, so a sink that itself writes to the log does not deadlock.
    std::recursive_mutex lock;
    Sink sink = Print;
};

Output& output() {
    // Never destroyed, so destructors of static objects can still log.
    static auto& instance = *new Output;
    return instance;
}

}  // namespace

void SetSink(Sink sink) {
    const std::scoped_lock guard(output().lock);
    output().sink = std::move(sink);
}

void Print(Level level, std::string_view text) {
    static const bool verbose = std::getenv("KICKSTAND_VERBOSE") != nullptr;
    if (level == Level::Info && !verbose) return;
    const char* const prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", prefixes[int(level)], text).c_str(), stderr);
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock guard(output().lock);
    output().sink(level, text);
}

}  // namespace Engine::Log
