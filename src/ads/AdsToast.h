#pragma once

#include "core/Prelude.h"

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

    /// These two hide by themselves after `durationAutoHide` seconds of real time.
    static void ShowLoading(const std::string& message, float durationAutoHide, bool changeImage);
    static void ShowNotice(const std::string& message, float durationAutoHide);
    static void HideLoading();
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
    void NextPicture();
    void FitPicture();
    Tween MoveBar(float value, float duration);

    int messageIndex = 0;
    int loadingSpriteIndex = 0;
    Tween barTween;
};

}  // namespace Base::Ads
