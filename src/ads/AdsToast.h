#pragma once

#include "core/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Base::Ads {

/// The overlay that covers the game during an ad break, shows notices about ads, and is the loading screen of start-up.
class AdsToast : public Component {
public:
    static inline Ref<AdsToast> instance;
    static inline const std::string messageDefault =
        "ADs break!!! We apologize for any inconvenience the advertisement may cause!";

    Ref<SceneObject> content;
    Ref<Text> message;
    bool isToUpperCase = false;
    std::vector<std::string> messages;  ///< used in turn when a caller gives none
    Ref<SceneObject> loadingObject;
    Ref<Image> loadingImage;
    Ref<AspectRatioFitter> aspectRatioFitter;
    std::vector<std::string> loadingSpriteInReoucesFolder;  ///< resource paths of the loading pictures
    Ref<Slider> loadingSlider;
    Ref<RectTransform> statusLine;  ///< the panel of the message and the bar
    Place statusOnLoading;          ///< low, while loading or counting down
    Place statusOnNotice;           ///< high over the game, clear of its controls and of the result panel
    float belowSharedNotice = 0.f;  ///< canvas units that a notice moves down while the shared notice is up

    /// These two hide by themselves after `durationAutoHide` seconds of real time.
    static void ShowLoading(const std::string& message, float durationAutoHide, bool changeImage);
    static void ShowNotice(const std::string& message, float durationAutoHide);
    static void HideLoading();
    /// Hides a notice, but neither the loading screen nor a count down: the shared notice takes the same place.
    static void HideNotice();
    /// Moves the bar to `process` (0 to 1) over `durationTime` seconds, and stays up.
    static void SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage);
    static void ChangeImage();

    /// For whoever lays the overlay out: puts the first picture and the first message in.
    void Preview();

private:
    void Awake() override;

    static bool Announce(std::string_view operation);
    void DOShow(std::string text, float durationAutoHide, bool showLoadingImage, bool changeImage);
    void Hide(float durationTime);
    void Reset();
    void SetMessage(const std::string& text);
    void PlaceStatusLine(bool isNotice);
    void NextPicture();
    void FitPicture();
    Tween MoveBar(float value, float duration);

    bool showsNotice = false;
    int messageIndex = 0;
    int loadingSpriteIndex = 0;
    Tween barTween;
};

}  // namespace Base::Ads
