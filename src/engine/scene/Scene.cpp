/*
 * Keeps the registered scenes, the open ones and a queue of operations. `LoadAsync` and
 * `UnloadAsync` only queue work; `Scenes::Advance` moves the front entry on once a frame, so a
 * later one waits until it is finished. A load opens a scene, runs its builder steps through
 * `RunStep` and ends in `Activate`, which wakes the objects; `LoadNow` does all of that in one
 * call. `Unload` destroys the roots first and then the scene itself.
 */
#include "engine/scene/Scene.h"

#include <deque>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneEvents.h"

namespace Engine {
namespace {

constexpr float ProgressBeforeActivation = 0.9f;

struct Registration {
    std::string name;
    std::vector<Scenes::Builder> steps;
};

/// Moves an operation on by a frame's worth, and says whether it is over.
using Work = std::function<bool(SceneOperation&)>;

struct Pending {
    std::shared_ptr<SceneOperation> operation;
    Work work;
    float firstProgress;  ///< shown from the frame that goes by before the work
    bool begun = false;
};

struct Library {
    std::vector<Registration> registered;
    // Owned by pointer, so references to a scene stay valid while others open and close.
    std::vector<std::unique_ptr<Scene>> open;
    // A deque, because work under way may queue more, and adding at the back leaves references to
    // the front entry valid.
    std::deque<Pending> pending;
    // Not among `open`, so no unload reaches it.
    Scene kept{"Kept objects", -1};
    Ref<Scene> active;
    const Scene* building = nullptr;  ///< whose step runs now
};

Library& library() {
    static auto& all = *new Library;
    return all;
}

bool IsRegistered(int buildIndex) {
    return buildIndex >= 0 && buildIndex < Scenes::registeredCount();
}

Scene& Open(std::string name, int buildIndex) {
    return *library().open.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex));
}

std::shared_ptr<SceneOperation> Enqueue(Work work, float firstProgress = ProgressBeforeActivation) {
    return library().pending.emplace_back(std::make_shared<SceneOperation>(), std::move(work), firstProgress).operation;
}

/// From the last opened, as their destroy hooks expect.
void UnloadAllBut(const Scene& kept, void (*unload)(Scene&)) {
    // Takes the last scene, or the one before it if the last is to be kept. With {A, B, New} the
    // size is 3, so index 3 - 2 = 1 unloads B, then A. The loop ends only because `unload` removes
    // the scene from `open`.
    auto& open = library().open;
    while (open.size() > 1) unload(*open[open.size() - (open.back().get() == &kept ? 2 : 1)]);
}

template <class Test>
Ref<Scene> FindLoaded(Test test) {
    for (const Ref<Scene>& scene : Scenes::loaded())
        if (test(*scene)) return scene;
    return {};
}

Ref<SceneObject> FindIn(SceneObject& object, std::string_view name, Search search) {
    // An inactive object hides everything below it from an active-only search.
    if (!object.activeSelf() && search == Search::ActiveOnly) return {};
    if (object.name == name) return object;
    for (Transform* child : object.transform().children())
        if (const Ref<SceneObject> found = FindIn(child->object(), name, search)) return found;
    return {};
}

}  // namespace

SceneObject& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
    SceneObject& object = *new SceneObject(std::move(objectName), *this, nullptr, true);
    object.transform().SetLocalPose(position, rotation);
    return object;
}

// Returns handles in a list of its own, so callers can go through it while hooks add or remove
// roots.
std::vector<Ref<SceneObject>> Scene::roots() const {
    std::vector<Ref<SceneObject>> objects;
    for (Transform* node : rootNodes) objects.push_back(node->object());
    return objects;
}

/// The steps before the last, one a frame. The last is left for the activation, which a load may hold back.
struct Scenes::Loading {
    int buildIndex;
    LoadMode mode;
    Ref<Scene> scene;
    size_t stepsDone = 0;

    // Looked up by index each time, as scenes registered between two frames may move the list.
    const std::vector<Builder>& steps() const { return library().registered[buildIndex].steps; }

    float progress() const {
        // With four steps three are early, so progress goes 0.3, 0.6, 0.9. A single step has no
        // early ones, and the special case avoids dividing by zero.
        const size_t early = steps().size() - 1;
        return early == 0 ? ProgressBeforeActivation : ProgressBeforeActivation * float(stepsDone) / float(early);
    }

    bool Advance(SceneOperation& operation) {
        // True on the first call, and again if the half-built scene was unloaded in between, as
        // `LoadNow` in single mode does; the build then starts over.
        if (!scene) {
            scene = Open(library().registered[buildIndex].name, buildIndex);
            stepsDone = 0;
        }
        // With four steps, the first three run here on a frame each, and the fourth is left for
        // activation.
        if (stepsDone + 1 < steps().size()) {
            RunStep(*scene, steps()[stepsDone++]);
            operation.progress = progress();
            return false;
        }
        // While this holds, the operation stays at the front and blocks those queued after it.
        if (!operation.allowActivation) return false;
        if (mode == LoadMode::Single) {
            UnloadAllBut(*scene, Unload);
            // Must precede `RunStep`, which puts back the scene that was active when it began.
            library().active = scene;
        }
        RunStep(*scene, steps().back());
        Activate(*scene);
        return true;
    }
};

void Scenes::Register(std::string name, Builder build) {
    Register(std::move(name), std::vector{std::move(build)});
}

void Scenes::Register(std::string name, std::vector<Builder> steps) {
    // Guarantees at least one step, which `progress` and the final `steps().back()` rely on.
    if (steps.empty()) steps.emplace_back([](Scene&) {});
    library().registered.push_back({std::move(name), std::move(steps)});
}

int Scenes::registeredCount() {
    return int(library().registered.size());
}

std::string Scenes::NameOf(int buildIndex) {
    return IsRegistered(buildIndex) ? library().registered[buildIndex].name : "";
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    if (!IsRegistered(buildIndex)) return nullptr;
    auto loading = std::make_shared<Loading>(buildIndex, mode);
    return Enqueue([loading](SceneOperation& operation) { return loading->Advance(operation); }, loading->progress());
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    const auto& registered = library().registered;
    // An unknown name gives the end of the list: with three scenes that is index 3, which the
    // other overload turns down.
    return LoadAsync(int(std::ranges::find(registered, name, &Registration::name) - registered.begin()), mode);
}

Ref<Scene> Scenes::LoadNow(int buildIndex, LoadMode mode) {
    if (!IsRegistered(buildIndex)) return {};
    if (mode == LoadMode::Single)
        while (!library().open.empty()) Unload(*library().open.back());

    // A copy, as a step may register further scenes and so move the original during the loop.
    const Registration registration = library().registered[buildIndex];
    Scene& scene = Open(registration.name, buildIndex);
    for (const Builder& step : registration.steps) RunStep(scene, step);
    Activate(scene);
    return scene;
}

void Scenes::RunStep(Scene& scene, const Builder& step) {
    // Whatever the builder creates joins the new scene, and sleeps until it is whole.
    const Ref<Scene> previous = std::exchange(library().active, scene);
    // The outer value is restored afterwards, since a step may itself load a scene with `LoadNow`.
    const Scene* const outer = std::exchange(library().building, &scene);
    CallSafely([&] { step(scene); });
    library().building = outer;
    // If no scene was active before, the new one stays active. This is how a single `LoadNow`,
    // which has just unloaded all others, makes its scene the active one.
    if (previous) library().active = previous;
}

void Scenes::Activate(Scene& scene) {
    // Comes before the refresh, which reads it as the parent state of the roots. Listeners of
    // `onLoaded` therefore run after `Awake` and `OnEnable`, but `Start` is still to come.
    scene.loaded = true;
    Lifecycle::RefreshActivation(scene.roots());
    CallSafely([&] { SceneEvents::onLoaded.Raise(scene); });
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Ref<Scene> scene) {
    if (!scene || !scene->isLoaded()) return nullptr;
    return Enqueue([scene](SceneOperation&) {
        // Checked again, as the scene may have gone while the operation waited; the operation
        // completes all the same.
        if (scene) Unload(*scene);
        return true;
    });
}

void Scenes::Unload(Scene& scene) {
    // Destroy hooks may add roots.
    while (!scene.rootNodes.empty()) Lifecycle::DestroyObjects(scene.roots());
    // Raised before the erase, which deletes the scene; `scene` must not be used after that.
    CallSafely([&] { SceneEvents::onUnloaded.Raise(scene); });
    std::erase_if(library().open, [&](const auto& open) { return open.get() == &scene; });
    // The oldest open scene takes over if the active one was unloaded.
    if (!library().active && !library().open.empty()) library().active = *library().open.front();
}

std::vector<Ref<Scene>> Scenes::loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : library().open)
        if (scene->isLoaded()) scenes.push_back(*scene);
    return scenes;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    return FindLoaded([name](const Scene& scene) { return scene.name == name; });
}

Ref<Scene> Scenes::Find(int buildIndex) {
    return FindLoaded([buildIndex](const Scene& scene) { return scene.buildIndex == buildIndex; });
}

Scene& Scenes::active() {
    if (!library().active) {
        library().active = Open("Untitled", -1);
        // Counts as loaded from the start, so objects added to it do not sleep.
        library().active->loaded = true;
    }
    return *library().active;
}

void Scenes::setActive(Scene& scene) {
    if (std::exchange(library().active, scene).get() != &scene) SceneEvents::onActiveChanged.Raise();
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    Scene& kept = library().kept;
    kept.loaded = true;
    Transform& root = object.transform().root();
    if (root.host.rootScene == &kept) return;
    // Moves the root out of its old scene's list; left there, it would be destroyed with that
    // scene.
    std::erase(root.Siblings(), &root);
    root.host.rootScene = &kept;
    kept.rootNodes.push_back(&root);
    // A root taken from a scene still being built was asleep and wakes here, as its new scene
    // counts as loaded.
    Lifecycle::RefreshActivation({root.host});
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> all = library().kept.roots();
    // A half-built scene is included only while one of its own steps runs, so that the step can
    // find what it has created.
    for (const auto& scene : library().open)
        if (scene->isLoaded() || scene.get() == library().building)
            for (Transform* node : scene->rootNodes) all.push_back(node->object());
    return all;
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Search search) {
    for (const Ref<SceneObject>& root : AllRoots())
        if (const Ref<SceneObject> found = FindIn(*root, name, search)) return found;
    return {};
}

void Scenes::Advance() {
    std::deque<Pending>& pending = library().pending;
    if (pending.empty()) return;
    // One frame goes by first, so that a loading screen is drawn before the work holds the next one up.
    Pending& next = pending.front();
    SceneOperation& operation = *next.operation;
    if (!std::exchange(next.begun, true)) {
        operation.progress = next.firstProgress;
        return;
    }
    if (!next.work(operation)) return;

    // Held here because `pop_front` destroys the queue's share, perhaps the last one. Removing the
    // entry before `completed` is raised lets listeners queue new work behind a finished
    // operation.
    const std::shared_ptr<SceneOperation> finished = next.operation;
    pending.pop_front();
    finished->progress = 1.f;
    finished->isDone = true;
    CallSafely([&] { finished->completed.Raise(); });
}

}  // namespace Engine
