#pragma once

#include "ads/AdTypes.h"
#include "core/Prelude.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Base::Ads {
class AdmobInterstitial;
class AdmobMrec;
}  // namespace Base::Ads

namespace Game {

class InAppUpdate;

/// The start-up sequence, from the first frame to the first ride: consent, the outside services, the save, the age gate
/// with the first-run ads, and the scenes. It must sit on its own child of a kept object, which it destroys at the end.
class AdsSplash : public Component {
public:
    /// True until the sequence has ended. Whoever runs the game without the first scene must clear it.
    static inline bool IsShowing = true;

    int loadSceneMainIndex = 1;
    LoadMode loadSceneMainMode = LoadMode::Single;
    int loadSceneGameIndex = 3;
    LoadMode loadSceneGameMode = LoadMode::Additive;
    std::string TAG = "AD SPLASH ";
    std::string interOpenAdUnitId = "unexpected_platform";
    Ref<InAppUpdate> inAppUpdate;
    Ref<AdmobInterstitial> interAd;  ///< its own when unset
    Ref<AdmobMrec> mrecAd;           ///< its own when unset

    // The age gate.
    Ref<SceneObject> actionScreen;
    float autoCloseTime = 10.f;  ///< seconds
    Ref<Button> yearPrevButton;
    Ref<Text> yearPrevButtonContent;
    Ref<Button> yearNextButton;
    Ref<Text> yearNextButtonContent;
    Ref<Text> yearSelectContent;
    Ref<Button> yearConfirmButton;
    Ref<SceneObject> consentNotice;
    Ref<Toggle> igreeToogle;
    Ref<Button> privacyPolicyButton;

    int yearSelected() const { return _yearSelected; }
    /// Refuses ages outside 9 to 59.
    void setYearSelected(int year);
    bool consentIsOn() const { return _consentIsOn; }
    void setConsentIsOn(bool value);
    /// The age gate is due until a birth year has been confirmed.
    static bool isShowBanner();
    /// The first-open interstitial is due until it has been shown often enough.
    static bool isShowInterstitial();

private:
    static constexpr float BarTime = 0.5f;  ///< seconds that the progress bar takes for a step

    void Start() override;
    void OnDestroy() override;

    // The sequence (AdsSplash.cpp).
    Routine DOLoad();
    Routine CheckForUpdate();
    Routine StartAdsNetwork();
    Routine IECheckToShowInterOpen();
    Routine IELoadGameScene();
    Routine IEActiveScene();
    Routine LoadScene(int buildIndex, LoadMode mode, std::string message, float progress, std::string eventName);

    // The age gate and the first-run ads (AdsSplashFirstRun.cpp).
    void WireAgeGate();
    void WirePrivacyLink();
    void LabelYearButtons();
    void ConfirmYear();
    Routine LoadFirstRunAds();
    Routine RunAgeGate();
    Routine IELoadMrecOpen();
    Routine IELoadInterOpen();
    Routine IEAutoClose(float duration);
    Routine ShowInterOpen();

    static Wait waitForSeconds() { return Seconds(0.125f); }
    /// Tells the player and the log how far start-up has come.
    static void Announce(const std::string& message, float progress, float transition = BarTime);
    /// Logs an error that leaves the step, so that the sequence goes on.
    static Routine Attempt(Routine step);

    RoutineHandle adsStart;  ///< the ad service's start, which runs on when start-up stops waiting for it
    int tempAge = 0;         ///< of the last year picked, accepted or not; 0 before the first
    int _yearSelected = WallClock::now().year - 16;
    bool _consentIsOn = false;
};

}  // namespace Game
