/*
 * Holds one graphics tier, applies it to the renderer, stores it and announces it. Awake takes the
 * stored tier or works one out from the memory sizes, and the buttons move it a step or work it
 * out again. All of these go through SetQuality, which ignores an unchanged tier. Listeners
 * compare the tier with their own setting to switch objects and run actions.
 */
#include "core/device/QualityManager.h"

#include "engine/host/App.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base {
namespace {

constexpr char TierKey[] = "GraphicManager";

/// Both in megabytes.
Quality TierForMemory(int system, int graphics) {
    // Android needs twice the memory for the same tier.
    const int unit = App::operatingSystem == App::OperatingSystem::Android ? 1024 : 512;
    // The upper tiers need both sizes. With 6000 MB of system and 3000 MB of graphics memory,
    // Android gets High (above 4096 and 2048), other systems Ultra (above 4096 and 2048 at their
    // smaller unit).
    if (system > 8 * unit && graphics > 4 * unit) return Quality::Ultra;
    if (system > 4 * unit && graphics > 2 * unit) return Quality::High;
    // One shortage is enough for Low: Android with 8000 MB and 1024 MB ends here.
    return system <= 2 * unit || graphics <= unit ? Quality::Low : Quality::Normal;
}

std::string DescribeGraphics() {
    return fmt::format("antiAliasing {} getQualityLevel: {}", Graphics::quality().edgeSamples,
                       Graphics::qualityLevel());
}

}  // namespace

void QualityManager::SetQuality(Base::Quality value) {
    if (value == quality) return;
    // Set before the steps below, because QualityInt and RefreshControls read it.
    quality = value;
    try {
        Graphics::setQualityLevel(int(value));
        Preferences::SetInt(TierKey, QualityInt());
        Preferences::Save();
        Log::Info("OnQualityChanged --> DPIFactor: 1 {}", DescribeGraphics());
        if (instance) instance->RefreshControls();
        OnQualityChanged.Raise(int(value));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

std::string QualityManager::TAG() {
    return instance ? "[QualityManager] " : "";
}

void QualityManager::AutoCheckQuality() {
    Log::Info("AutoCheckQuality --> DPIFactor: 1 systemMemorySize {} graphicsMemorySize {} {}", App::systemMemoryMb,
              App::graphicsMemoryMb, DescribeGraphics());
    SetQuality(TierForMemory(App::systemMemoryMb, App::graphicsMemoryMb));
}

void QualityManager::Next() {
    // At Ultra the result is Ultra again, which SetQuality ignores; from Unknown the step leads to
    // Low.
    SetQuality(std::min(Base::Quality(int(quality) + 1), Base::Quality::Ultra));
}

void QualityManager::Prev() {
    SetQuality(std::max(Base::Quality(int(quality) - 1), Base::Quality::Low));
}

void QualityManager::Awake() {
    instance = this;
    const int stored = Preferences::GetInt(TierKey, -1);
    // The default of -1 tells an absent key from Low, which is stored as 0.
    if (stored < 0) return AutoCheckQuality();
    // A stored number above the range, such as 7, becomes Ultra.
    SetQuality(std::min(Base::Quality(stored), Base::Quality::Ultra));
}

void QualityManager::OnEnable() {
    RefreshControls();
}

void QualityManager::Start() {
    if (next) next->onClick.Subscribe(this, &QualityManager::Next);
    if (prev) prev->onClick.Subscribe(this, &QualityManager::Prev);
    if (reset) reset->onClick.Subscribe(this, &QualityManager::Reset);
}

void QualityManager::RefreshControls() {
    if (status) status->setText(ToUpper(EnumName(quality)));
    if (prev) prev->interactable = quality > Base::Quality::Low;
    if (next) next->interactable = quality < Base::Quality::Ultra;
}

void QualityListener::Awake() {
    QualityManager::OnQualityChanged.Subscribe(this, [this](int tier) { Match(Quality(tier)); });
}

void QualityListener::OnEnable() {
    // The event reports only changes, so the tier in force is matched here each time the listener
    // is enabled.
    Match(QualityManager::Quality());
}

void QualityListener::Match(Quality tier) {
    // With a setting of Normal and a match type of Higher, High switches the objects on, while
    // Normal gives Equal and switches them off.
    const MatchType relation =
        tier < qualitySetting ? MatchType::Lower : (tier == qualitySetting ? MatchType::Equal : MatchType::Higher);
    for (const Ref<SceneObject>& follower : activeObjects)
        if (follower) follower->SetActive(relation == matchType);
    // Objects are switched both ways, but the actions run only on a match, and again on each
    // further match.
    if (relation == matchType) events.Raise();
}

}  // namespace Base
