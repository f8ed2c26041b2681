#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

/// Keeps idle items for reuse; the one returned last is taken first. `T` is a handle, such as a `Ref`, that tests false
/// once its target is gone.
template <class T>
class Pool {
public:
    std::function<T()> create;
    std::function<void(T)> onTake;
    std::function<void(T)> onReturn;
    std::function<void(T)> onDiscard;  ///< for an item that the pool has no room for
    size_t maxSize = 10000;            ///< idle items

    T Take() {
        T item{};
        for (; !item && !idle.empty(); idle.pop_back()) item = idle.back();
        if (!item) item = create();
        if (onTake) onTake(item);
        return item;
    }

    /// Throws for an item that is in the pool already.
    void Return(T item) {
        if (std::find(idle.begin(), idle.end(), item) != idle.end())
            throw std::logic_error("An item was returned to its pool twice");
        if (onReturn) onReturn(item);
        if (idle.size() < maxSize) {
            idle.push_back(item);
        } else if (onDiscard) {
            onDiscard(item);
        }
    }

private:
    std::vector<T> idle;
};

}  // namespace Engine
