#pragma once

#include <chrono>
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

/// Whether a thread started by `Start` is working through the plans.
bool isRunning();

/// Hands a planned result over, once; made here if the thread has not begun it, waited for if it has.
template <class Result>
class Planned {
public:
    explicit Planned(std::shared_future<std::shared_ptr<Result>> result) : made(std::move(result)) {}

    Result operator()() const { return std::move(*made.get()); }
    /// Whether handing it over would not wait for the other thread: it is made, or there is no such thread.
    bool ready() const { return !isRunning() || made.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    std::shared_future<std::shared_ptr<Result>> made;
};

/// `make` must create no `Object` and leave the game's state alone.
template <class Make, class Result = std::invoke_result_t<Make>>
Planned<Result> Plan(Make make) {
    const auto made = std::async(std::launch::deferred, [make] { return std::make_shared<Result>(make()); }).share();
    Detail::Add([made] { made.wait(); });
    return Planned<Result>(made);
}

/// Works through what has been planned, in order, and what is planned later, until the thread is destroyed.
[[nodiscard]] std::jthread Start();
/// Does on this thread, in order, what has been planned and not yet begun.
void RunPlanned();

}  // namespace Engine::WorkAhead
