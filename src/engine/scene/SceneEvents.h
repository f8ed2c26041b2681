#pragma once

#include "engine/base/Event.h"

namespace Engine {
class Scene;
}

namespace Engine::SceneEvents {

/// After the scene's objects have woken.
inline Event<Ref<Scene>> onLoaded;
/// After its objects are gone.
inline Event<Ref<Scene>> onUnloaded;
/// Another scene has been made the active one.
inline Event<> onActiveChanged;

}  // namespace Engine::SceneEvents
