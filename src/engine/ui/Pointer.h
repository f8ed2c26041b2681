#pragma once

// A component takes pointers by also deriving from these interfaces. They reach it, while it is active and enabled,
// through a graphic on or below its object that `takesPointers`. Every pointer is followed by itself.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A finger, or the mouse. Positions are pixels from the window's lower left corner.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< since its last event
    Vec2 pressPosition;
};

/// The nearest object with such a handler gets the press, and then its release wherever that happens.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the release, if that was over the same object and the press had not turned into another object's drag.
    virtual void OnPointerClick(const Pointer&) {}
};

/// Only a pointer that is down enters: a mouse that merely hovers does not. A press enters before it goes down, and
/// a release exits after it has gone up.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

/// The nearest object with such a handler gets the drag once a press has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Up is positive.
    virtual void OnWheel(float notches) = 0;
};

/// A scene's pointer settings. The oldest live one counts; without any, the defaults do.
class EventSystem : public Component {
public:
    static constexpr float DefaultDragThreshold = 0.012f;

    float dragThreshold = DefaultDragThreshold;  ///< share of the window's height that a press moves before it drags

    static const std::vector<Ref<EventSystem>>& all();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
