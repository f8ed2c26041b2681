/*
 * Carries components through their hooks, from `Awake` to `OnDestroy`. `RefreshActivation` and
 * `RefreshComponent` compare the wanted state with flags kept on the component and run only the
 * hooks for the difference. A component enabled for the first time waits in `starting` until
 * `RunStarts` puts it in the `ticking` lists that `Run` walks. Destruction has three steps: ending
 * runs the hooks, retiring empties the handles, and `FlushDestruction` finally frees the memory.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"

namespace Engine {
namespace {

constexpr Lifecycle::Tick AllTicks[] = {Lifecycle::Tick::Fixed, Lifecycle::Tick::Update, Lifecycle::Tick::Late};

struct Lists {
    // One list per `Tick`. A component's `tickSlots` holds its index in each, so the two must
    // change together.
    std::array<std::vector<Component*>, 3> ticking;  ///< null where a component has left
    std::vector<Ref<Component>> starting;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Out of the scene, but kept in memory until the frame ends: their own code may still be running.
    std::vector<SceneObject*> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

Lists& lists() {
    static auto& all = *new Lists;
    return all;
}

// Without a delay the target joins the list that `FlushDestruction` empties. Otherwise a timed
// call on the game clock brings it back through `Destroy`; it holds a handle, not a pointer, as
// the target may be gone by then.
template <class T>
void Doom(std::vector<Ref<T>>& doomed, Ref<T> target, float delay) {
    if (delay <= 0.f) return doomed.push_back(target);
    Tween::Call(Owner::Process(), delay, [target] { Destroy(target); }).SetOwner(target).SetClock(Clock::Game);
}

/// A second copy of a single-instance object destroys itself when it wakes; it must not go on to start.
bool IsDoomed(SceneObject& object) {
    return std::ranges::find(lists().doomedObjects, Ref<SceneObject>(object)) != lists().doomedObjects.end();
}

}  // namespace

void ReportError(const std::exception& error, const Object* source) {
    if (const auto* component = dynamic_cast<const Component*>(source)) {
        Log::Error("{} (on {})", error.what(), component->name());
    } else {
        Log::Error(error.what());
    }
}

void Destroy(Ref<SceneObject> object, float delay) {
    Doom(lists().doomedObjects, object, delay);
}
void Destroy(Ref<Component> component, float delay) {
    Doom(lists().doomedComponents, component, delay);
}
// Hooks run and handles empty before this returns; the memory still waits for `FlushDestruction`.
void DestroyNow(Ref<SceneObject> object) {
    Lifecycle::DestroyObjects({object});
}

// Notices

/// By index, as a hook may add components.
template <class Call>
void Lifecycle::ForEachComponent(SceneObject& object, Call call) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Skips components that have not had `Awake` yet and those already being destroyed.
        if (component.hasAwoken && !component.isEnding) CallSafely([&] { call(component); }, &component);
    }
}

template <class Call>
void Lifecycle::Broadcast(Call call) {
    // The search returns a list of handles made beforehand, so each is checked again: an earlier
    // hook may have destroyed its component.
    for (const Ref<Component>& component : Scenes::FindComponents<Component>())
        if (component && component->hasAwoken) CallSafely([&] { call(*component); }, component.get());
}

void Lifecycle::NotifyCollision(SceneObject& object, Touch touch, const Collision& collision) {
    // Indexed by `Touch`, so the order must match that enum: `Stay` is 1 and picks
    // `OnCollisionStay`.
    constexpr std::array Hooks{&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    if (object.isActiveInHierarchy) ForEachComponent(object, [&](Component& c) { (c.*Hooks[int(touch)])(collision); });
}

void Lifecycle::NotifyTrigger(SceneObject& object, Touch touch, Collider& other) {
    constexpr std::array Hooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    if (object.isActiveInHierarchy) ForEachComponent(object, [&](Component& c) { (c.*Hooks[int(touch)])(other); });
}

void Lifecycle::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::NotifyHierarchyChanged(SceneObject& object) {
    ForEachComponent(object, [](Component& component) { component.OnHierarchyChanged(); });
    for (int i = 0; i < object.pose.childCount(); ++i) NotifyHierarchyChanged(object.pose.child(i).host);
}

// Per-frame hooks

void Lifecycle::RunStarts() {
    // Each round takes the whole list and leaves an empty one. Components that a `Start` hook
    // enables land there and start in the next round, still within this call.
    while (!lists().starting.empty()) {
        for (const Ref<Component>& component : std::exchange(lists().starting, {})) {
            // A component switched on, off and on again before its start is listed twice;
            // `hasStarted` drops the second entry. One that is disabled now is dropped too, and
            // `Enable` lists it again later.
            if (!component || !component->isLive || component->hasStarted || IsDoomed(*component->host)) continue;
            // Flag and enlisting come before the hook. A component that disables itself in `Start`
            // is then found and removed by `Delist`; enlisted afterwards, it would go on ticking
            // while disabled.
            component->hasStarted = true;
            Enlist(*component);
            CallSafely([&] { component->Start(); }, component.get());
        }
    }
}

void Lifecycle::Run(Tick tick) {
    RunStarts();

    constexpr std::array Hooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const int kind = int(tick);
    std::vector<Component*>& list = lists().ticking[kind];
    // The count is fixed at the start, so components enlisted by a hook wait for the next pass.
    // Those that leave become null and are skipped, without shifting the rest.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        CallSafely([&] { (component->*Hooks[kind])(); }, component);
        // Tested after the call, so a bit set during the hook counts at once. For `Late`, `kind`
        // is 2 and the bit has the value 4.
        if (component->unusedTicks >> kind & 1) Delist(*component, tick);
    }

    // Closes the gaps only after the loop, then renumbers the slots: in {A, null, C}, C moves from
    // slot 2 to 1. With a stale slot `Delist` would clear another component's entry.
    if (std::erase(list, nullptr) == 0) return;
    for (size_t i = 0; i < list.size(); ++i) list[i]->tickSlots[kind] = int32_t(i);
}

void Lifecycle::Enlist(Component& component) {
    for (const Tick tick : AllTicks) {
        const int kind = int(tick);
        if (component.unusedTicks >> kind & 1) continue;
        component.tickSlots[kind] = int32_t(lists().ticking[kind].size());
        lists().ticking[kind].push_back(&component);
    }
}

// Leaves a null instead of erasing, as `Run` may be walking this list and the other slots must
// stay right. The slot becomes -1, so a second call does nothing.
void Lifecycle::Delist(Component& component, Tick tick) {
    const int32_t slot = std::exchange(component.tickSlots[int(tick)], -1);
    if (slot >= 0) lists().ticking[int(tick)][slot] = nullptr;
}

// Activation

void Lifecycle::PropagateActive(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed) {
    const bool active = parentActive && object.isActiveSelf;
    // The flags below depend on this one, so if it stays the same, the whole branch does. An
    // active child under an inactive parent gives false && true, which is false.
    if (active == object.isActiveInHierarchy) return;
    object.isActiveInHierarchy = active;
    if (!object.components.empty()) changed.push_back(object);
    for (Transform* child : object.pose.childNodes) PropagateActive(child->host, active, changed);
}

void Lifecycle::RefreshActivation(const std::vector<Ref<SceneObject>>& objects) {
    // All flags are set before any hook runs, so that each hook finds the whole hierarchy active.
    std::vector<Ref<SceneObject>> changed;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        const Ref<SceneObject> parent = object->parent();
        // A root takes its scene's loaded flag in place of a parent's. That keeps everything in a
        // half-built scene asleep.
        PropagateActive(*object, parent ? parent->isActiveInHierarchy : object->rootScene->isLoaded(), changed);
    }

    for (const Ref<SceneObject>& handle : changed) {
        // A hook of an earlier object may have destroyed this one.
        if (!handle) continue;
        SceneObject& object = *handle;
        const bool waking = object.isActiveInHierarchy;
        for (size_t i = 0; i < object.components.size(); ++i) {
            Component& component = *object.components[i];
            // The others wake even if one of them hides the object again.
            if (waking) Wake(component);
            // Routines stop here when the object goes inactive; `Disable` on its own leaves them
            // running.
            if (!object.isActiveInHierarchy) component.StopAllRoutines();
            RefreshComponent(component);
        }
    }
}

void Lifecycle::RefreshComponent(Component& component) {
    if (component.host->isActiveInHierarchy) Wake(component);
    // Worked out after `Wake`, so a component that switches itself off in `Awake` gets no
    // `OnEnable`.
    const bool live = component.activeAndEnabled() && !component.isEnding;
    if (live != component.isLive) live ? Enable(component) : Disable(component);
}

void Lifecycle::Wake(Component& component) {
    if (component.hasAwoken || component.isEnding) return;
    // Set before the hook, so that a refresh triggered from inside `Awake` does not run it again.
    component.hasAwoken = true;
    CallSafely([&] { component.Awake(); }, &component);
}

void Lifecycle::Enable(Component& component) {
    component.isLive = true;
    // Only the first enabling goes through `Start`; later ones return straight to the ticking
    // lists, at their end.
    component.hasStarted ? Enlist(component) : lists().starting.push_back(component);
    CallSafely([&] { component.OnEnable(); }, &component);
}

void Lifecycle::Disable(Component& component) {
    component.isLive = false;
    for (const Tick tick : AllTicks) Delist(component, tick);
    CallSafely([&] { component.OnDisable(); }, &component);
}

// Destruction

void Lifecycle::End(Component& component) {
    // The flag goes up first: it makes the second round of `DestroyObjects` pass over this
    // component, and it stops `RefreshComponent` from enabling it again out of its own destroy
    // hooks. Routines are stopped last, to catch any that those hooks started.
    if (std::exchange(component.isEnding, true)) return;
    if (component.isLive) Disable(component);
    if (component.hasAwoken) CallSafely([&] { component.OnDestroy(); }, &component);
    component.StopAllRoutines();
}

// Parents end before their children. The children are walked in a copy because hooks may change
// the list; one destroyed meanwhile can still be read, as its memory is held until the flush.
void Lifecycle::EndTree(SceneObject& object) {
    object.isEnding = true;
    for (size_t i = 0; i < object.components.size(); ++i) End(*object.components[i]);
    // A hook may rescue a child by giving it another parent.
    for (Transform* child : std::vector(object.pose.childNodes))
        if (child->parentNode == &object.pose) EndTree(child->host);
}

// Runs no hooks, so the tree cannot change under the loops.
void Lifecycle::RetireTree(SceneObject& object) {
    for (const auto& component : object.components) component->Retire();
    for (Transform* child : object.pose.childNodes) RetireTree(child->host);
    object.isActiveInHierarchy = false;
    object.pose.Retire();
    object.Retire();
}

void Lifecycle::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    // The second round ends whatever the hooks of the first hung under these objects.
    for (int round = 0; round < 2; ++round)
        for (const Ref<SceneObject>& object : objects)
            if (object) EndTree(*object);

    for (const Ref<SceneObject>& handle : objects) {
        // Empty if the object was listed twice or lay under another in the list, and so was
        // retired with it.
        if (!handle) continue;
        SceneObject& object = *handle;
        object.pose.LeaveParent();
        RetireTree(object);
        lists().deadObjects.push_back(&object);
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    End(component);
    auto& siblings = component.host->components;
    // Looked up only after `End`, whose hooks may have added components and moved the list.
    // Ownership passes to `deadComponents` before the erase, which would otherwise delete the
    // component.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    lists().deadComponents.push_back(std::move(*place));
    siblings.erase(place);
    component.Retire();
}

void Lifecycle::FlushDestruction() {
    Lists& all = lists();
    // Destroy hooks may doom more, so this repeats until both lists stay empty. Memory is freed
    // only after that, when the hooks of this flush are done.
    while (!all.doomedComponents.empty() || !all.doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(all.doomedComponents, {}))
            if (component) DestroyComponent(*component);
        DestroyObjects(std::exchange(all.doomedObjects, {}));
    }
    all.deadComponents.clear();
    for (SceneObject* object : std::exchange(all.deadObjects, {})) delete object;
}

}  // namespace Engine
