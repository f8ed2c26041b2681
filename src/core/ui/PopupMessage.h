#pragma once

#include "core/ui/UIAnim.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Base::UI {

/// The shared modal message box.
class PopupMessage : public Component {
public:
    static inline Ref<PopupMessage> instance;

    Ref<UIAnim> anim;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> cancelButton;
    Ref<Text> contentCancelButton;
    Ref<Button> confirmButton;
    Ref<Text> contentConfirmButton;

    /// Texts show in upper case. A button's action runs once the box has hidden. An empty confirm label keeps the last
    /// one; with neither a cancel label nor a cancel action there is no cancel button.
    static void Show(std::string_view titleText, std::string_view messageText, std::string_view confirmLabel = "OK",
                     Action confirmAction = {}, std::string_view cancelLabel = "", Action cancelAction = {},
                     Action onHide = {});

private:
    void Awake() override;
    void Bind(Button& button, Action action);
};

}  // namespace Base::UI
