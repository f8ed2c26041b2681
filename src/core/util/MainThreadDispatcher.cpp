/*
 * Collects routines from any thread in a locked queue and starts them from Update. Enqueue first
 * makes sure through IsExist that a dispatcher lives, then appends; plain actions are wrapped into
 * routines on the way. Awake and OnDestroy keep the atomic flag in step with the one instance.
 */
#include "core/util/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Base {
namespace {

// Relies on static initialisation running on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();
/// What other threads ask in place of the handle, which only the main thread may read.
std::atomic<bool> isAlive = false;

/// Recursive, as queued work may queue more.
std::recursive_mutex queueLock;
// Not deleted at exit, so threads that still queue work then do not meet a destroyed container.
auto& executionQueue = *new std::deque<Routine>;

}  // namespace

bool MainThreadDispatcher::IsExist() {
    if (isAlive) return true;
    if (std::this_thread::get_id() != mainThread) {
        Log::Error("MainThreadDispatcher can only be created on the main thread");
    } else if (const Template recipe = Resources::LoadTemplate("MainThreadDispatcher")) {
        recipe.Instantiate();
    }
    // Read again, because the Awake of the new object is what sets it.
    return isAlive;
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    if (!IsExist()) {
        throw std::runtime_error("The MainThreadDispatcher object is missing. Add its template to the scene.");
    }
    const std::scoped_lock lock(queueLock);
    if (routine) executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(Action action) {
    Enqueue(action ? ActionWrapper(std::move(action)) : Routine());
}

Routine MainThreadDispatcher::ActionWrapper(Action action) {
    action();
    co_await NextFrame();
}

void MainThreadDispatcher::Awake() {
    // A second dispatcher removes itself, object included, and leaves the first in charge.
    if (instance) return Destroy(object());
    instance = this;
    isAlive = true;
    Scenes::KeepAcrossLoads(object());
}

void MainThreadDispatcher::Update() {
    if (instance.get() != this) return;
    const std::scoped_lock lock(queueLock);
    while (!executionQueue.empty()) {
        // Taken off the queue before it starts, since the routine may itself append work on this
        // thread.
        Routine next = std::move(executionQueue.front());
        executionQueue.pop_front();
        StartRoutine(std::move(next));
    }
}

void MainThreadDispatcher::OnDestroy() {
    // A duplicate that goes away must not mark the real dispatcher as gone.
    if (instance.get() == this) isAlive = false;
}

}  // namespace Base
