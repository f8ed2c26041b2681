#include "engine/host/WorkAhead.h"

#include <utility>
#include <vector>

namespace Engine::WorkAhead {
namespace {

std::vector<std::function<void()>> planned;

}  // namespace

void Detail::Add(std::function<void()> job) {
    planned.push_back(std::move(job));
}

std::jthread Start() {
    return std::jthread([jobs = std::exchange(planned, {})](const std::stop_token& stop) {
        for (const auto& job : jobs)
            if (!stop.stop_requested()) job();
    });
}

}  // namespace Engine::WorkAhead
