#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

/// Costly assets that the windowed host makes on a second thread while the loading screen runs. Elsewhere, and when the
/// thread has not got that far, each is made by whoever first needs it; the result is the same.
namespace Engine::WorkAhead {

namespace Detail {
void Add(std::function<void()> job);
}

/// Gives a function that hands the result over, once. `make` must create no `Object` and leave the game's state alone.
template <class Make, class Result = std::invoke_result_t<Make>>
std::function<Result()> Plan(Make make) {
    const auto made = std::async(std::launch::deferred, [make] { return std::make_shared<Result>(make()); }).share();
    Detail::Add([made] { made.wait(); });
    return [made] { return std::move(*made.get()); };
}

/// Works through what has been planned, in order, and what is planned later, until the thread is destroyed.
[[nodiscard]] std::jthread Start();
/// Does on this thread, in order, what has been planned and not yet begun.
void RunPlanned();

}  // namespace Engine::WorkAhead
