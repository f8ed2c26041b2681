#pragma once

#include "ads/units/AdmobMrec.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Base::Ads {

/// A medium rectangle on a full-screen panel, whose close button appears after a countdown.
class AdmobMrecInter : public AdmobMrec {
public:
    Ref<CanvasGroup> content;
    int timeEnableClose = 5;  ///< seconds of real time
    Ref<Text> timeEnableCloseStatus;
    Ref<Button> closeButton;

    void CheckToShow(AdCallback onSuccess, std::string placement, std::string item, int timeClose);
    void Close();

private:
    void Start() override;

    Routine Show();
    void ShowAdAndCountdownToClose();
    Tween Fade(float alpha, float duration) const;

    AdCallback onShowSuccess;
};

}  // namespace Base::Ads
