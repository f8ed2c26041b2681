#pragma once

#include "core/ui/PopupSlowMotion.h"

namespace Game {

/// The shop, which other screens open when the player is short of money.
class PopupIAP : public Component {
public:
    static inline Ref<PopupIAP> instance;

    Ref<UIAnim> anim;                    ///< the one on this object unless set
    float timeWaitUltillAdLoaded = 3.f;  ///< seconds of real time before the close button shows
    Ref<SceneObject> buttonClose;

    /// Does nothing while the build is in store review.
    static void Show();
    static void Hide();
    void ShowClick() { Show(); }

private:
    void Awake() override;
    void OnDisable() override { closeDelay.Kill(); }
    void OnDestroy() override { slowMotion.Release(); }

    Tween closeDelay;
    PopupSlowMotion slowMotion;
};

}  // namespace Game
