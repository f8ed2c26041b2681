/*
 * Fills the one shared box with texts and button handlers, then shows it. Each call rebinds both
 * buttons, so no action from an earlier message remains.
 */
#include "core/ui/PopupMessage.h"

#include "core/ui/OptionalWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::UI {

void PopupMessage::Awake() {
    instance = this;
}

void PopupMessage::Show(std::string_view titleText, std::string_view messageText, std::string_view confirmLabel,
                        Action confirmAction, std::string_view cancelLabel, Action cancelAction, Action onHide) {
    if (!instance) return Log::Error("PopupMessage NULL");
    PopupMessage& box = *instance;
    // A hide still under way from the last message is ended before its texts and handlers are
    // replaced.
    box.anim->FinishHide();
    box.title->setText(ToUpper(titleText));
    box.message->setText(ToUpper(messageText));

    if (!confirmLabel.empty()) box.contentConfirmButton->setText(ToUpper(confirmLabel));
    box.Bind(*box.confirmButton, std::move(confirmAction));

    // An action without a label still gets a button, with a blank text.
    box.cancelButton->object().SetActive(cancelAction || !cancelLabel.empty());
    box.contentCancelButton->setText(ToUpper(cancelLabel));
    box.Bind(*box.cancelButton, std::move(cancelAction));

    box.anim->Show({}, {}, std::move(onHide));
}

void PopupMessage::Bind(Button& button, Action action) {
    // The action is handed to Hide rather than run here, so it can open the next message in this
    // same box. An empty action still closes the box.
    Game::SetClick(button, this, [this, action] {
        // After a tap during the show, the status does not tell that the box is already on its way out.
        if (!anim->isLeaving()) anim->Hide(action);
    });
}

}  // namespace Base::UI
