/*
 * Passes jobs through one locked queue from whoever plans them to whoever runs them. `Detail::Add`
 * appends, and both `RunPlanned` and the thread made by `Start` take from the front. A job is
 * taken out under the lock but run without it, so that it may itself plan another.
 */
#include "engine/host/WorkAhead.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace Engine::WorkAhead {
namespace {

struct Queue {
    std::mutex lock;
    std::condition_variable_any added;
    std::deque<std::function<void()>> jobs;
};

std::atomic<int> running;

Queue& queue() {
    static auto& all = *new Queue;
    return all;
}

}  // namespace

void Detail::Add(std::function<void()> job) {
    const std::scoped_lock hold(queue().lock);
    queue().jobs.push_back(std::move(job));
    queue().added.notify_one();
}

void RunPlanned() {
    for (;;) {
        std::unique_lock hold(queue().lock);
        if (queue().jobs.empty()) return;
        const std::function<void()> job = std::move(queue().jobs.front());
        queue().jobs.pop_front();
        hold.unlock();
        job();
    }
}

bool isRunning() {
    return running.load() > 0;
}

std::jthread Start() {
    ++running;
    return std::jthread([](const std::stop_token& stop) {
        Queue& planned = queue();
        std::unique_lock hold(planned.lock);
        // After a stop request this wait still returns true while jobs are left, so the thread
        // empties the queue before it ends.
        while (planned.added.wait(hold, stop, [&] { return !planned.jobs.empty(); })) {
            const std::function<void()> job = std::move(planned.jobs.front());
            planned.jobs.pop_front();
            hold.unlock();
            job();
            hold.lock();
        }
        --running;
    });
}

}  // namespace Engine::WorkAhead
