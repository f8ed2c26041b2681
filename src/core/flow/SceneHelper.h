#pragma once

#include "core/Prelude.h"

namespace Base {

/// Swaps the one content scene that is loaded beside the main scene. Its waits are in game time.
class SceneHelper : public Component {
public:
    /// Hears once whether the swap succeeded.
    using Callback = std::function<void(bool)>;

    static inline ActionList OnLoadSceneCompleted;

    /// False from a load or an unload until the frame after a load.
    static bool isLoaded() { return loaded; }

    static bool isSwapping() { return swapping; }

    /// These two run the routines below on the live helper; without one nothing happens.
    static void LoadScene(std::string sceneName, Callback callback = {});
    static void Unload(int index);

    /// Waits for a swap that is running, unloads the content scene, then loads and activates the named one.
    static Routine DOLoadScene(std::string sceneName, Callback callback = {});
    /// Unloads the scene at that place in the loaded list and makes the main scene active.
    static Routine DOUnload(int index);

private:
    void Awake() override;
    static Routine Swap(std::string sceneName, bool& succeeded);
    static Routine MarkLoadedNextFrame();

    static inline Ref<SceneHelper> instance;
    static inline bool loaded = false;
    static inline bool swapping = false;
};

/// Loads one scene and activates it once the splash has been up long enough.
class SplashScreen : public Component {
public:
    LoadMode loadMode = LoadMode::Single;
    int loadSceneIndex = 1;
    std::string loadSceneName;  ///< beats the index when set
    float loadTime = 2.5f;      ///< seconds of game time

private:
    void Awake() override;
    Routine Load();
};

}  // namespace Base
