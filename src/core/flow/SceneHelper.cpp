/*
 * Replaces the content scene beside the main one in a routine spread over many frames, and runs
 * the splash screen's own load. A load request waits on the shared `swapping` flag, then goes
 * through unload, load and activation. Its callback hears the outcome, and success also raises the
 * completion event. The `loaded` flag is driven separately, by the scene events subscribed to in
 * `Awake`.
 */
#include "core/flow/SceneHelper.h"

#include "core/audio/MusicManager.h"
#include "engine/scene/SceneEvents.h"

namespace Base {
namespace {

constexpr size_t ContentPosition = 1;  ///< in the list of loaded scenes; the main scene is first
constexpr float Breath = 0.125f;       ///< seconds between the steps of a swap

// The lambda holds its own share of the operation, so it outlives the caller's pointer for as long
// as the wait polls it.
Wait UntilDone(std::shared_ptr<SceneOperation> operation) {
    return Until([operation] { return operation->isDone; });
}

/// Null when the unload cannot be started.
std::shared_ptr<SceneOperation> StartUnload(size_t position) {
    AudioListenerTarget::ReturnToMusicManager();
    return Scenes::UnloadAsync(Scenes::loaded()[position]);
}

}  // namespace

void SceneHelper::Awake() {
    if (instance) return Destroy(object());
    instance = this;
    Scenes::KeepAcrossLoads(object());
    SceneEvents::onUnloaded.Subscribe(this, [](Ref<Scene> scene) {
        Log::Info("OnSceneUnloaded: {}", scene->name);
        loaded = false;
    });
    SceneEvents::onLoaded.Subscribe(this, [this](Ref<Scene> scene) {
        Log::Info("OnSceneLoaded: {}", scene->name);
        loaded = false;
        StartRoutine(MarkLoadedNextFrame());
    });
}

Routine SceneHelper::MarkLoadedNextFrame() {
    co_await NextFrame();
    loaded = true;
}

void SceneHelper::LoadScene(std::string sceneName, Callback callback) {
    if (instance) instance->StartRoutine(DOLoadScene(std::move(sceneName), std::move(callback)));
}

void SceneHelper::Unload(int index) {
    if (instance) instance->StartRoutine(DOUnload(index));
}

Routine SceneHelper::DOLoadScene(std::string sceneName, Callback callback) {
    // Without this wait two swaps could interleave and both act on the same position in the loaded
    // list.
    co_await Until([] { return !swapping; });
    bool succeeded = false;
    co_await Swap(std::move(sceneName), succeeded);
    if (callback) callback(succeeded);
    if (succeeded) OnLoadSceneCompleted.Raise();
}

// `succeeded` stays false on each early return, so the caller must set it to false first. The
// fixed waits add up to 0.875 s when a content scene is replaced, and 0.75 s when there was none.
Routine SceneHelper::Swap(std::string sceneName, bool& succeeded) {
    // Also released when whoever runs the swap is destroyed in the middle of it.
    const struct Turn {
        Turn() { swapping = true; }
        ~Turn() { swapping = false; }
    } turn;

    co_await Seconds(Breath);
    if (Scenes::loaded().size() > ContentPosition) {
        const auto unload = StartUnload(ContentPosition);
        if (!unload) co_return;
        co_await UntilDone(unload);
        co_await Seconds(Breath);
    }

    const auto load = Scenes::LoadAsync(sceneName, LoadMode::Additive);
    if (!load) co_return;
    co_await UntilDone(load);
    co_await Seconds(Breath);

    if (Scenes::loaded().size() > ContentPosition) {
        const Ref<Scene> content = Scenes::loaded()[ContentPosition];
        co_await EndOfFrame();
        // The scene may have gone during the wait for the end of the frame; the reference is then
        // null and the swap counts as failed.
        if (!content) co_return;
        Scenes::setActive(*content);
    }
    co_await Seconds(0.5f);
    succeeded = true;
}

Routine SceneHelper::DOUnload(int index) {
    // A negative index turns into a huge `size_t` and fails this test, so nothing is unloaded but
    // the main scene is still activated.
    if (size_t(index) < Scenes::loaded().size()) {
        const auto unload = StartUnload(index);
        if (!unload) co_return;
        co_await UntilDone(unload);
        co_await Seconds(0.25f);
    }
    if (!Scenes::loaded().empty()) Scenes::setActive(*Scenes::loaded().front());
    co_await Seconds(0.25f);
}

void SplashScreen::Awake() {
    StartRoutine(Load());
}

Routine SplashScreen::Load() {
    // Taken before the load starts, so loading counts towards the splash: with 2.5 s, a 1 s load
    // waits 1.5 s more and a 4 s load adds nothing.
    const float due = Time::now() + loadTime;
    const std::string sceneName = loadSceneName.empty() ? Scenes::NameOf(loadSceneIndex) : loadSceneName;
    const auto load = Scenes::LoadAsync(sceneName, loadMode);
    if (!load) co_return Log::Error("SplashScreen has no scene to load");
    co_await Until([=] { return load->isDone && Time::now() >= due; });
    if (const Ref<Scene> scene = Scenes::Find(sceneName)) Scenes::setActive(*scene);
}

}  // namespace Base
