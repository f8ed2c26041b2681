#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/time/Routine.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// Whether a search of the hierarchy looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A behaviour of a scene object. Configured values are public fields and hooks are private overrides. The engine logs
/// an error that leaves a hook, and goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& object() const { return *host; }
    Transform& transform() const { return *hostTransform; }
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool activeAndEnabled() const;

    // The searches of `SceneObject`, from this component's object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    /// Runs the routine's first stretch at once. It stops when the object is deactivated or destroyed, but not when
    /// the component is disabled. On an inactive object nothing starts, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs `action` after `delay` seconds of game time, also if the object is inactive by then. Calls stack.
    void Invoke(std::string_view callName, float delay, Action action);
    void CancelInvoke(std::string_view callName);

protected:
    /// Asks for `OnTransformChanged`.
    void WatchTransform();

private:
    /// At the object's first activation, also for a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake` has run; the children are still there.
    virtual void OnDestroy() {}

    // These three take a component that does not override them off their list.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    // Contacts reach disabled components too.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The app went to the background, or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object, or one above it, has a new parent or a new place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// The world pose has changed since it was last read. It comes in the middle of the change: only take note.
    virtual void OnTransformChanged() {}

    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    SceneObject* host = nullptr;
    Transform* hostTransform = nullptr;
    std::array<int32_t, 3> tickSlots{-1, -1, -1};  ///< places in the three per-frame lists
    uint8_t unusedTicks = 0;                       ///< a bit for each per-frame hook that is not overridden
    bool isEnabled = true;
    bool hasAwoken = false;
    bool hasStarted = false;
    bool isLive = false;  ///< between OnEnable and OnDisable
    bool isEnding = false;
    bool watchesTransform = false;
    bool hasRoutines = false;
};

}  // namespace Engine

// The searches above need the whole of SceneObject, which in turn needs this class.
#include "engine/scene/SceneObject.h"
