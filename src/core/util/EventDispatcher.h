#pragma once

#include <any>
#include <map>

#include "core/Prelude.h"

namespace Base::Observer {

/// App-wide events by number, for senders and listeners that do not know each other.
class EventDispatcher {
public:
    /// The listener ends with its owner.
    static void RegisterListener(int eventId, Owner owner, std::function<void(std::any)> listener) {
        listeners[eventId].Subscribe(owner, std::move(listener));
    }

    static void PostEvent(int eventId, std::any parameter = {}) {
        if (const auto found = listeners.find(eventId); found != listeners.end())
            found->second.Raise(std::move(parameter));
    }

private:
    static inline std::map<int, Event<std::any>> listeners;
};

namespace EventDispatcherExtension {
inline void PostEvent(int eventId, std::any parameter = {}) {
    EventDispatcher::PostEvent(eventId, std::move(parameter));
}
}  // namespace EventDispatcherExtension

}  // namespace Base::Observer
