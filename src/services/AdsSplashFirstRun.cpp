// The age gate with its medium rectangle, and the interstitial of the first start.

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "core/analytics/FirebaseManager.h"
#include "data/records/GameConfig.h"
#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AdsSplash.h"

namespace Game {
namespace {

constexpr int YoungestAge = 9;
constexpr int OldestAge = 59;
/// The ages for which the countdown brings up the confirm button.
constexpr int YoungestToConfirm = 6;
constexpr int OldestToConfirm = 49;
constexpr float VisibleCountdown = 5.f;  ///< seconds
constexpr char Placement[] = "ftue_open";

// Saves at once, so the value is on record even if the game is closed during start-up.
void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

// SaturatingSum holds the count at the top of the int range. A wrap to a negative number would
// make the interstitial due again.
void CountOneMore(std::string_view key) {
    Store(key, SaturatingSum(Preferences::GetInt(key), 1));
}

}  // namespace

// The key holds a count of confirmed years, not a flag: 0 means that the gate is still due, and
// ConfirmYear raises it.
bool AdsSplash::isShowBanner() {
    return Preferences::GetInt("isShowBanner") == 0;
}

// Compares the number of successful shows with the configured limit. With a limit of 2, counts 0
// and 1 still allow the ad and count 2 ends it; a limit of 0 turns it off.
bool AdsSplash::isShowInterstitial() {
    return Preferences::GetInt("isShowInterstitial") < AdsManager::GameConfig().adShowInterFTUE;
}

void AdsSplash::WireAgeGate() {
    WirePrivacyLink();
    yearConfirmButton->object().SetActive(false);
    LabelYearButtons();
    yearSelectContent->setText("- - - -");

    // Builds one handler for each direction. The step is taken from the last accepted year, so a
    // refused press does not move the starting point of the next one.
    const auto stepYear = [this](int step) {
        return [this, step] {
            setYearSelected(_yearSelected + step);
            setConsentIsOn(true);
        };
    };
    yearPrevButton->onClick.Subscribe(this, stepYear(-1));
    yearNextButton->onClick.Subscribe(this, stepYear(1));
    yearConfirmButton->onClick.Subscribe(this, &AdsSplash::ConfirmYear);
    if (!igreeToogle) return;
    // Cleared before the handler is attached, so this reset cannot reach setConsentIsOn and
    // overwrite the stored choice.
    igreeToogle->setOn(false);
    igreeToogle->onValueChanged.Subscribe(this, &AdsSplash::setConsentIsOn);
}

void AdsSplash::WirePrivacyLink() {
    if (!privacyPolicyButton) return;
    const auto settings = AdsSettings::Instance();
    std::string url;
    if (settings) url = IsApplePlatform() ? settings->urlPrivacyPolicyIOS : settings->urlPrivacyPolicyANDROID;
    // Without settings or an address for this platform there is nothing to open, so the whole
    // notice is hidden and the button gets no handler.
    if (url.empty()) return consentNotice->SetActive(false);
    privacyPolicyButton->onClick.Subscribe(this, [url] {
        App::OpenUrl(url);
        FirebaseManager::LogEvent("year_confirm_click_none");
    });
}

void AdsSplash::LabelYearButtons() {
    yearPrevButtonContent->setText(ToText(_yearSelected - 1));
    yearNextButtonContent->setText(ToText(_yearSelected + 1));
}

void AdsSplash::setConsentIsOn(bool value) {
    _consentIsOn = value;
    if (igreeToogle) igreeToogle->setOn(value);
    Store("consentIsOn", value);
}

// An accepted year restarts the countdown; a refused one changes neither _yearSelected nor the
// labels, and leaves the running countdown alone.
void AdsSplash::setYearSelected(int year) {
    tempAge = WallClock::now().year - year;
    // Only the button that leads further out of range is switched off. From age 59 a press on the
    // previous year gives 60: that button goes off, the next-year button stays on, and pressing it
    // leads to age 58, which turns both on again.
    yearPrevButton->interactable = tempAge <= OldestAge;
    yearNextButton->interactable = tempAge >= YoungestAge;
    if (tempAge < YoungestAge || tempAge > OldestAge) {
        AdsManager::LogError(fmt::format("Age Select too {} {}", tempAge < YoungestAge ? "small" : "old", tempAge));
        return yearConfirmButton->object().SetActive(false);
    }
    AdsManager::Log("Age Select " + ToText(tempAge));
    _yearSelected = year;
    LabelYearButtons();
    yearSelectContent->setText(ToText(year));
    // Ends the running countdown, and with it a RunAgeGate that was waiting on it. The new one
    // carries the sequence on by itself. With autoCloseTime at 10 it lasts 5 seconds, which is
    // within VisibleCountdown, so its text shows from the first frame.
    StopAllRoutines();
    StartRoutine(IEAutoClose(autoCloseTime * 0.5f));
}

void AdsSplash::ConfirmYear() {
    yearConfirmButton->object().SetActive(false);
    // Zero means that no year was picked. Nothing is stored then, and the gate stays due for the
    // next start.
    if (tempAge != 0) {
        FirebaseManager::LogEvent("year_confirm_click", {{"age", _yearSelected}});
        Store("yearSelected", _yearSelected);
        CountOneMore("isShowBanner");
    } else {
        FirebaseManager::LogEvent("year_confirm_click_none");
    }
    if (mrecAd) mrecAd->DestroyAd();
    actionScreen->SetActive(false);
    // The countdown must end before the next step starts, as it would otherwise reach
    // IECheckToShowInterOpen as well and run that step twice.
    StopAllRoutines();
    StartRoutine(IECheckToShowInterOpen());
}

// Loads one ad after the other, each only if its unit exists and is still due.
Routine AdsSplash::LoadFirstRunAds() {
    co_await waitForSeconds();
    if (mrecAd && isShowBanner()) co_await IELoadMrecOpen();
    co_await waitForSeconds();
    if (interAd && isShowInterstitial()) co_await IELoadInterOpen();
}

Routine AdsSplash::IELoadMrecOpen() {
    AdsManager::IsShowMrecRequest = false;
    mrecAd->InitAd(AdsManager::SettingsAds().admobIds().mrecOpenIds, Placement, "ftue_open");
    Announce("Checking... resource data...", 0.5f, 1.5f);
    co_await waitForSeconds();
    co_await mrecAd->IELoadAds({});
    co_await waitForSeconds();
}

Routine AdsSplash::IELoadInterOpen() {
    Announce("Checking... open world data...", 0.6f, 1.5f);
    interAd->InitAd(AdsManager::SettingsAds().admobIds().interOpenIds, Placement, "ftue_open_high");
    co_await waitForSeconds();
    co_await interAd->IELoadAds({}, true);
    co_await waitForSeconds();
}

Routine AdsSplash::RunAgeGate() {
    actionScreen->SetActive(true);
    mrecAd->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
    co_await waitForSeconds();
    co_await IEAutoClose(autoCloseTime);
}

// Counts down, closes the gate and then goes on to IECheckToShowInterOpen itself, because the
// routine that opened the gate may have been stopped by a year press.
Routine AdsSplash::IEAutoClose(float duration) {
    AdsToast::SetUpdate("When were you born!?", 0.7f, 0.f, false);
    AdsManager::Log("DOAutoCloseAndLoadGame");
    for (float remaining = duration; remaining > 0.f; co_await NextFrame()) {
        remaining -= Time::delta();
        // The continue still passes through the loop's co_await, so the silent part also waits a
        // frame each time round. With 10 seconds, the first 5 pass without a text.
        if (remaining > VisibleCountdown) continue;
        const std::string seconds = FormatNumber(std::max(remaining, 0.f), "#0");
        AdsToast::SetUpdate("Auto close and show later in " + seconds + "s", 0.75f, 0.f, false);
        if (tempAge >= YoungestToConfirm && tempAge <= OldestToConfirm) yearConfirmButton->object().SetActive(true);
    }

    if (tempAge == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
    AdsToast::ChangeImage();
    Announce("Auto close and show later...", 0.8f);
    if (mrecAd) mrecAd->DestroyAd();
    co_await waitForSeconds();
    actionScreen->SetActive(false);
    co_await waitForSeconds();
    co_await IECheckToShowInterOpen();
}

Routine AdsSplash::ShowInterOpen() {
    if (!interAd || !interAd->isCanShowAd()) co_return;
    co_await waitForSeconds();
    // Shared between this routine and the callback, so a status that arrives after the routine has
    // ended still has somewhere to go.
    const auto lastStatus = std::make_shared<AdEvent>(AdEvent::None);
    const auto onStatus = [lastStatus](AdEvent status, AdType) {
        *lastStatus = status;
        // Only a show that succeeded counts towards the limit; a failed or timed-out try leaves
        // the ad due.
        if (status == AdEvent::ShowSuccess) CountOneMore("isShowInterstitial");
    };
    co_await interAd->ShowAd(onStatus, Placement, "ftue_try_show", 0.f, false);
    AdsManager::LogWarning("Interstitial timeOut --> try show: " + EnumName(*lastStatus));
}

}  // namespace Game
