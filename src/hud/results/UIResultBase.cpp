/*
 * Supplies the shared frame of a result screen: it resets the widgets, plays the animation and
 * leaves through a chosen state. The ways out request their state from the hide callback, so the
 * state changes after the screen has gone.
 */
#include "hud/results/UIResultBase.h"

#include "core/state/GameStateManager.h"
#include "core/ui/OptionalWidgets.h"

namespace Game {

void UIResultBase::Awake() {
    if (!anim) anim = GetComponent<UIAnim>();
}

void UIResultBase::Start() {
    // Calls through the virtual methods, so an override such as UIResult::Restart() can pay first.
    SetClick(buttonRestart, this, [this] { Restart(); });
    SetClick(buttonNext, this, [this] { Next(); });
    SetClick(buttonTryAgain, this, [this] { Restart(); });
}

void UIResultBase::Show(Action onShowStart, Action onShowDone) {
    InitResult();
    if (anim) anim->Show(std::move(onShowStart), std::move(onShowDone));
}

void UIResultBase::InitResult() {
    for (const auto* decorations : {&winObjs, &loseObjs})
        for (const Ref<SceneObject>& decoration : *decorations) SetShown(decoration, false);
    for (const Ref<Button>& button : {buttonRestart, buttonNext, buttonTryAgain}) SetShown(button, false);
}

void UIResultBase::Decorate(bool isWon) const {
    for (const Ref<SceneObject>& decoration : isWon ? loseObjs : winObjs) SetShown(decoration, false);
    // Shown last, so an object that is in both lists ends up visible.
    for (const Ref<SceneObject>& decoration : isWon ? winObjs : loseObjs) SetShown(decoration, true);
}

void UIResultBase::Restart() {
    if (anim) anim->Hide([] { GameStateManager::Restart(); });
}

void UIResultBase::Home() {
    if (anim) anim->Hide([] { GameStateManager::Main(); });
}

void UIResultBase::Next() {
    if (!anim) return;
    anim->Hide([this] {
        // `nextAction` is read after this callback, which may therefore still change it. With None
        // no state is requested.
        if (OnHideCompleted) OnHideCompleted();
        if (nextAction == NextAction::Next) GameStateManager::Next();
        if (nextAction == NextAction::Main) GameStateManager::Main();
        if (nextAction == NextAction::Play) GameStateManager::Play();
    });
}

}  // namespace Game
