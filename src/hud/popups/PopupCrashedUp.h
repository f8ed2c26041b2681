#pragma once

#include "core/ui/UIAnim.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

class ICharacterController;

/// Offers to repair a battered bike for a video or for cash. It only reports the outcome: the caller does the repair.
class PopupCrashedUp : public Component {
public:
    enum class RepairResult { Success = 0, Failed = 1, Cancel = 2 };
    using ResultAction = std::function<void(RepairResult)>;

    static inline Ref<PopupCrashedUp> instance;

    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> repairByAdsButton;
    Ref<Text> repairByAdsButtonContent;
    Ref<Button> repairByCashButton;
    Ref<Text> repairByCashButtonContent;

    static bool IsShowing();
    /// False once the run has ended.
    static bool RepairCondition();

    /// `OnDone` hears `Cancel` as the popup closes, and then the outcome of the button that closed it, if that has one.
    /// While the popup is up, or no repair is possible, it hears nothing.
    static void Show(Ref<ICharacterController> controller, std::string placement, ResultAction OnDone);
    /// The video button reads "FREE" and confirms; the cash button cancels. `onHide` runs before either action.
    static void Show(std::string_view titleText, std::string_view messageText, Action confirmAction,
                     std::string_view contentCancelButton, Action cancelAction, Action onHide);

private:
    void Awake() override;
    void Bind(Button& button, Action action);

    bool isAnswered = false;  ///< the buttons stay live while the popup hides
};

}  // namespace Game
