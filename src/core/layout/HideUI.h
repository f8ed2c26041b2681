#pragma once

#include "core/Prelude.h"

namespace Engine {
class Toggle;
}

namespace Base {

/// One toggle that hides the marked parts of the interface, as for a screenshot. The newest one wins.
class HideUIManager : public Component {
public:
    using HideUIDelegate = Event<bool>;
    static inline HideUIDelegate OnHideUIChanged;

    Ref<Toggle> toggle;  ///< on hides

    static bool IsHide();

private:
    void Awake() override { instance = this; }
    void Start() override;

    static inline Ref<HideUIManager> instance;
};

/// Marks what that toggle hides.
class HideUIListener : public Component {
public:
    bool autoAlphaWithCanvasGroup = true;  ///< also fade this object out
    std::vector<Ref<SceneObject>> gameObjects;

private:
    void Awake() override;
    void OnEnable() override;
    void Apply(bool isHidden);
};

}  // namespace Base
