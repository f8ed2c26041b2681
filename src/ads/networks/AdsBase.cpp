/*
 * Keeps the state of each ad format for the network adapters and answers whoever asked for an ad.
 * A show begins in BeginShow, which stores the caller's callback in the slot; Succeed, Fail and
 * Close answer it from there, and SetStatus passes changes on to AdsManager. By default a failed
 * load is retried after growing delays, while a failed show or a close starts the next load at
 * once.
 */
#include "ads/networks/AdsBase.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

void AdsBase::RewardOnLoadFailed(const Error&) {
    Fail(reward, AdEvent::LoadNotAvaiable);
    RetryLater(reward, [this] { RewardLoad(); });
}

void AdsBase::RewardOnShowFailed(const Error&) {
    Fail(reward, AdEvent::ShowFailed);
    RewardLoad();
}

void AdsBase::RewardOnShowSuscess() {
    Succeed(reward);
}

void AdsBase::RewardOnClose(const Action& actionOnClose) {
    Close(reward, actionOnClose);
    RewardLoad();
}

void AdsBase::InterOnLoadFailed(const Error&) {
    Fail(inter, AdEvent::LoadNotAvaiable);
    RetryLater(inter, [this] { InterLoad(); });
}

void AdsBase::InterOnShowFailed(const Error&) {
    Fail(inter, AdEvent::ShowFailed);
    InterLoad();
}

void AdsBase::InterOnShowSuscess() {
    Succeed(inter);
}

void AdsBase::InterOnClose(const Action& actionOnClose) {
    Close(inter, actionOnClose);
    InterLoad();
}

void AdsBase::SetStatus(AdSlot& slot, AdEvent status) const {
    // The slot holds the new status before the hub hears of it, and setting the same status twice
    // reports it once.
    if (std::exchange(slot.status, status) != status) Report(slot, status);
}

void AdsBase::Report(const AdSlot& slot, AdEvent status) const {
    const bool namesItsUnit = slot.type != AdType::RewardInter;
    AdsManager::SetStatus(mediation, slot.type, status, slot.placementName, slot.itemName,
                          namesItsUnit ? slot.units.adUnitId : "");
}

void AdsBase::MarkReady(AdSlot& slot) const {
    SetStatus(slot, AdEvent::LoadAvaiable);
    slot.reloadCount = 0;
}

Routine AdsBase::BeginShow(AdSlot& slot, AdCallback result) {
    AdsManager::PauseApp(false);
    SetStatus(slot, AdEvent::Show);
    slot.onShowSuccess = result;
    Answer(result, AdEvent::Show, slot.type);
    // The wait counts game time, so the game has to be running until it ends; that is why
    // PauseApp(false) comes first and PauseApp(true) last.
    co_await Seconds(ShowDelay);
    slot.reloadCount = 0;
    AdsManager::PauseApp(true);
}

void AdsBase::Fail(AdSlot& slot, AdEvent status) const {
    AdsManager::PauseApp(false);
    SetStatus(slot, status);
    AnswerOnce(slot.onShowSuccess, status, slot.type);
}

void AdsBase::Succeed(AdSlot& slot) const {
    SetStatus(slot, AdEvent::ShowSuccess);
    AnswerOnce(slot.onShowSuccess, AdEvent::ShowSuccess, slot.type);
}

/// A caller who closed the ad early hears the status that the close finds, `Show`, a second time.
void AdsBase::Close(AdSlot& slot, const Action& actionOnClose) const {
    AdsManager::PauseApp(false);
    // Must precede SetStatus, or the caller would be given Close instead of the status the show
    // had reached.
    AnswerOnce(slot.onShowSuccess, slot.status, slot.type);
    SetStatus(slot, AdEvent::Close);
    if (actionOnClose) actionOnClose();
}

std::optional<float> AdsBase::NextReloadDelay(AdSlot& slot) {
    // With a reloadMax of 3 and a reloadStep of 5, successive calls give 5, 10 and 15 seconds and
    // then nothing. MarkReady and BeginShow set the count back to 0.
    if (slot.reloadCount >= slot.reloadMax) return std::nullopt;
    return float(++slot.reloadCount) * slot.reloadStep;
}

void AdsBase::RetryLater(AdSlot& slot, Action load) {
    if (const auto delay = NextReloadDelay(slot)) Invoke(EnumName(slot.type) + "Load", *delay, std::move(load));
}

void AdsBase::RefuseShow(AdSlot& slot, const AdCallback& onSuccess, std::string placementName,
                         std::string itemName) const {
    slot.Label(std::move(placementName), std::move(itemName));
    // Report rather than SetStatus: repeated refusals all reach the hub, and the slot's own status
    // stays as it was.
    Report(slot, AdEvent::ShowFailed);
    Answer(onSuccess, AdEvent::ShowFailed, slot.type);
}

void AdsBase::PrintBannerLoaded() const {
    Print(fmt::format("OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}",
                      ToText(AdsManager::IsShowBannerRequest), AdsManager::SettingsAds().bannerPosition));
}

void AdsBase::Print(std::string_view text) const {
    AdsManager::Log(TAG().append(text));
}

void AdsBase::PrintWarning(std::string_view text) const {
    AdsManager::LogWarning(TAG().append(text));
}

void AdsBase::PrintError(std::string_view text) const {
    AdsManager::LogError(TAG().append(text));
}

}  // namespace Base::Ads
