#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// The nearest object on or above `object` with a live component that implements `Handler`.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->parent())
        for (const Ref<Handler>& handler : object->GetComponents<Handler>())
            if (handler.template As<Component>()->activeAndEnabled()) return object;
    return {};
}

/// Turns the frame's pointer events into calls of the handlers in Pointer.h.
class PointerRouter {
public:
    /// Before the handlers hear of a press, with the object that was hit, if any.
    Event<Ref<SceneObject>> onAnyPress;

    static PointerRouter& Get();

    void Update();
    /// The object that a click of the mouse would press.
    Ref<SceneObject> hovered() const { return underMouse; }

private:
    /// A pointer that is down.
    struct Touch {
        Pointer pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> contact;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    void Press(int id, Vec2 position);
    static void Move(Touch& touch, Vec2 position);
    void Release(int id, Vec2 position);
    static void SetContact(Touch& touch, Ref<SceneObject> contact);

    std::map<int, Touch> touches;
    Ref<SceneObject> underMouse;
};

}  // namespace Engine
