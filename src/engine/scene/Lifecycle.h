#pragma once

#include <exception>
#include <vector>

#include "engine/base/InputError.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Logs an error that left game code, with the object it belongs to when there is one.
void ReportError(const std::exception& error, const Object* source = nullptr);

/// Runs game code; an error that leaves it is logged and goes no further.
template <class Call>
void CallSafely(Call&& call, const Object* source = nullptr) {
    try {
        call();
    } catch (const InputError&) {
        throw;
    } catch (const std::exception& error) {
        ReportError(error, source);
    }
}

/// The engine's door to the components' hooks. The game has no use for it.
class Lifecycle {
public:
    enum class Tick { Fixed, Update, Late };
    enum class Touch { Enter, Stay, Exit };

    /// To every component of an active object, enabled or not.
    static void NotifyCollision(SceneObject& object, Touch touch, const Collision& collision);
    static void NotifyTrigger(SceneObject& object, Touch touch, Collider& other);
    /// To every component of every active object, in hierarchy order.
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Runs the `Start` hooks that are due, then one per-frame hook of every enabled component.
    static void Run(Tick tick);
    static void RunStarts();
    static void FlushDestruction();

    /// Brings objects and all below them in line with their own and their parents' active flags.
    static void RefreshActivation(const std::vector<Ref<SceneObject>>& objects);
    static void RefreshComponent(Component& component);
    static void NotifyHierarchyChanged(SceneObject& object);
    /// Runs the hooks of all the objects, and only then empties the handles to any of them.
    static void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyComponent(Component& component);

private:
    template <class Call>
    static void ForEachComponent(SceneObject& object, Call call);
    template <class Call>
    static void Broadcast(Call call);
    static void PropagateActive(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed);
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Enlist(Component& component);
    static void Delist(Component& component, Tick tick);
    static void End(Component& component);
    static void EndTree(SceneObject& object);
    static void RetireTree(SceneObject& object);
};

}  // namespace Engine
