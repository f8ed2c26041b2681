#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Lifecycle.h"

namespace Engine {

/// The components that a system works on, in the order they joined it.
template <class T>
class ComponentList {
public:
    void Add(T& component) { members.push_back(component); }
    void Remove(T& component) {
        for (Ref<T>& member : members)
            if (member.get() == &component) member = {};
        if (!visiting) Compact();
    }

    /// The one that joined last, if any.
    Ref<T> newest() const {
        for (auto member = members.rbegin(); member != members.rend(); ++member)
            if (*member) return *member;
        return {};
    }

    /// Components may join and leave meanwhile. An error is logged, and the others are still visited.
    template <class Visit>
    void ForEach(Visit visit) {
        const bool wasVisiting = std::exchange(visiting, true);
        for (size_t i = 0; i < members.size(); ++i)
            if (T* member = members[i].get()) CallSafely([&] { visit(*member); });
        visiting = wasVisiting;
        if (!visiting) Compact();
    }

private:
    void Compact() {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members;
    bool visiting = false;
};

}  // namespace Engine
