#pragma once

#include "core/ui/UIAnim.h"

namespace Base::UI {

/// The panel that holds the sound, music, vibration and graphics controls, each of which its own manager binds.
class PopupOptions : public Component {
public:
    Ref<UIAnim> anim;

    static void Show(Action onHide = {}) {
        if (instance) instance->anim->Show({}, {}, std::move(onHide));
    }

private:
    void Awake() override { instance = this; }

    static inline Ref<PopupOptions> instance;
};

}  // namespace Base::UI
