/*
 * Spreads the state of one toggle to its listeners, by event when it changes and by query when a
 * listener is enabled.
 */
#include "core/layout/HideUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace Base {

bool HideUIManager::IsHide() {
    return instance && instance->toggle && instance->toggle->isOn();
}

void HideUIManager::Start() {
    if (toggle) toggle->onValueChanged.Subscribe(this, [](bool isOn) { OnHideUIChanged.Raise(isOn); });
}

void HideUIListener::Awake() {
    HideUIManager::OnHideUIChanged.Subscribe(this, &HideUIListener::Apply);
}

void HideUIListener::OnEnable() {
    Apply(HideUIManager::IsHide());
}

void HideUIListener::Apply(bool isHidden) {
    for (const Ref<SceneObject>& marked : gameObjects)
        if (marked) marked->SetActive(!isHidden);
    // A canvas group is added only on the first hide; showing an object that has none leaves it
    // alone.
    if (autoAlphaWithCanvasGroup && (isHidden || GetComponent<CanvasGroup>()))
        object().GetOrAddComponent<CanvasGroup>().alpha = isHidden ? 0.f : 1.f;
}

}  // namespace Base
