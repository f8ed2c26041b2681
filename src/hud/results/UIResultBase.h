#pragma once

#include "core/ui/UIAnim.h"
#include "engine/ui/Ui.h"

namespace Game {

/// What any result screen has: decorations for a win and for a loss, and the ways out.
class UIResultBase : public Component {
public:
    /// The state that follows the screen.
    enum class NextAction { None = 0, Main = 1, Play = 5, Next = 14 };

    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Text> levelName;
    std::vector<Ref<SceneObject>> winObjs, loseObjs;
    Ref<Button> buttonRestart, buttonNext, buttonTryAgain;  ///< optional
    NextAction nextAction = NextAction::Next;
    Action OnHideCompleted;  ///< runs before `nextAction`

    virtual void Show(Action onShowStart, Action onShowDone);
    /// Hides the decorations and the three buttons.
    virtual void InitResult();

    // Each hides the screen and then requests its state. While the screen is hiding they do nothing.
    virtual void Restart();
    virtual void Home();
    virtual void Next();

protected:
    void Awake() override;
    void Start() override;

    void Decorate(bool isWon) const;
};

}  // namespace Game
