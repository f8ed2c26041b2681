#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

/// Calls its subscribers in the order they subscribed. A raise works on a snapshot of the list and its own copy of the
/// arguments, so handlers may subscribe, unsubscribe and raise again. A handler that throws ends the raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`. Subscribing twice runs the handler twice.
    void Subscribe(Owner owner, Handler handler) {
        auto list = Without(ObjectId{});
        list->push_back({owner.id, std::move(handler)});
        subscribers = std::move(list);
    }

    template <class T, class Base, class... Params>
    void Subscribe(T* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(Owner owner) {
        if (subscribers) subscribers = Without(owner.id);
    }

    void Clear() { subscribers.reset(); }

    bool HasSubscribers() const {
        if (subscribers)
            for (const Subscriber& subscriber : *subscribers)
                if (subscriber.owner.alive()) return true;
        return false;
    }

    void Raise(Args... args) const {
        if (const auto snapshot = subscribers)
            for (const Subscriber& subscriber : *snapshot)
                if (subscriber.owner.alive()) subscriber.handler(args...);
    }

private:
    struct Subscriber {
        ObjectId owner;
        Handler handler;
    };
    using List = std::vector<Subscriber>;

    /// A copy of the list without the given owner and the dead ones.
    std::shared_ptr<List> Without(ObjectId owner) const {
        auto list = std::make_shared<List>();
        if (subscribers)
            for (const Subscriber& subscriber : *subscribers)
                if (subscriber.owner != owner && subscriber.owner.alive()) list->push_back(subscriber);
        return list;
    }

    std::shared_ptr<const List> subscribers;
};

/// Actions that a scene's author binds to a component.
using ActionList = Event<>;

}  // namespace Engine
