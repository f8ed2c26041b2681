#pragma once

#include "core/ui/UIAnim.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Base::UI {

/// Asks for a rating as the player leaves a completed run: at most once a session, and twice in all.
class PopupReview : public Component {
public:
    static inline Ref<PopupReview> instance;
    /// It has been offered in this session.
    static inline bool IsShowed = false;

    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Text> message;
    std::string messageContent = "Enjoying our game! We'd love you to rate our app 5 stars!";
    Ref<Button> submitButton;
    Ref<Button> closeButton;
    int winToShow = 3;

    /// The wins, or hundreds of seconds played, at which the next offer is due; -1 for never.
    static int WinToShow();
    static void SetWinToShow(int value);

    /// One of the two actions runs once the popup has hidden.
    void Show(Action onRate, Action onHide);
    void Submit();
    void Close();
    /// Closes it, if it is fully shown.
    void Hide();

private:
    void Awake() override;
    void OfferIfDue();

    Action actionOnRate;
    Action actionOnClose;
};

}  // namespace Base::UI
