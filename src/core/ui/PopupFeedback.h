#pragma once

#include "core/ui/UIAnim.h"

namespace Engine {
class Button;
class Text;
class TextInput;
}  // namespace Engine

namespace Base::UI {

/// Takes a few words from the player, logs them, and posts them to a web form when one is configured.
class PopupFeedback : public Component {
public:
    static inline Ref<PopupFeedback> instance;

    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Text> message;
    std::string messageContent = "Can we make it better? Tell us about your experience or suggest?";
    Ref<TextInput> contentFeedback;
    Ref<Button> submitFeedbackButton;

    // The form. Without an id nothing is posted; a field whose key is empty is left out.
    std::string googleFormID;
    std::string urlGoogleForm;  ///< with "{0}" where the id goes
    std::string entryFeedbackId = "entry.123456789";
    std::string entryUserId = "entry.123456789";
    std::string entryFacebookeId = "entry.123456789";
    std::string entryUserData = "entry.123456789";

    static void ShowFeedback(int star);
    void Feedback(int star);
    void SubmitFeedback(int star);
    /// Does nothing unless the popup is fully shown.
    void Hide();

private:
    void Awake() override;
    Routine Post(std::string text);
};

}  // namespace Base::UI
