/*
 * Animates a level bar and its labels from the points that it is given. `UIPlayerLevel` feeds it
 * from the save: `setProcess` stores the points and calls `Refresh`, which fills the bar and, once
 * the bar has grown, may level up and call itself again.
 */
#include "hud/info/UIProcess.h"

#include "core/ui/OptionalWidgets.h"
#include "core/util/TextExtension.h"
#include "core/util/TransformExtend.h"
#include "data/DataManager.h"

namespace Game {

namespace {

constexpr float BarHeight = 1.2f;  ///< canvas units above its anchor

// `shown` takes the new value at once, while the label is still counting, so a call in the middle
// of a count starts from the earlier target.
void CountTo(Ref<Text> label, float& shown, float value) {
    if (value != shown) TextExtension::DONumber(label, std::exchange(shown, value), value);
}

}  // namespace

void UIProcess::Awake() {
    // Written directly, because `CountTo` skips a value equal to the one held and would leave the
    // labels untouched.
    SetText(curentProcessLabel, ToText(curentProcess));
    SetText(processCompleteLabel, ToText(processComplete));
    SetText(currentLevelLabel, ToText(currentLevel));
}

void UIProcess::Init(std::string_view title, std::string_view descipton) {
    SetText(nameLabel, title);
    SetText(desciptionLabel, descipton);
}

void UIProcess::FillData(float process, float complete, int level, Action onComplete) {
    Transform& bar = processTransform->transform();
    Tween::KillByTarget(processTransform, KillMode::Finish);
    Tween::KillByTarget(bar, KillMode::Finish);
    // 30 points of 120 give 0.25. The share is the end scale and also the tweens' time, so a
    // fuller bar takes longer to grow.
    const float share = InverseLerp(0.f, complete, process);
    UiTween::MoveY(processTransform, BarHeight, share);
    TransformExtend::DOLocalScaleX(bar, share, share, std::move(onComplete), Ease::InCubic);

    CountTo(curentProcessLabel, curentProcess, process);
    CountTo(processCompleteLabel, processComplete, complete);
    SetText(currentLevelLabel, ToText(currentLevel = level));
}

void UIPlayerLevel::Awake() {
    UIProcess::Awake();
    instance = this;
    DataManager::OnLoaded.Subscribe(this, &UIPlayerLevel::Refresh);
}

float UIPlayerLevel::Process() {
    return DataManager::UserData ? DataManager::UserData->levelData.process : 0.f;
}

void UIPlayerLevel::setProcess(float value) {
    if (!DataManager::UserData || value == Process()) return;
    DataManager::UserData->levelData.process = value;
    if (instance) instance->Refresh();
}

void UIPlayerLevel::Refresh() {
    const std::shared_ptr<UserData> user = DataManager::UserData;
    if (!user) return;
    const LevelData& data = user->levelData;
    // The callback keeps the `user` that the bar was filled from, so the level-up goes to that
    // save even if another is loaded meanwhile. The chain ends at the first fill after which
    // `isLevelUp` is false.
    FillData(data.process, data.processComplete(), data.level(), Guarded(this, [this, user] {
                 if (!user->levelData.isLevelUp()) return;
                 user->levelData.LevelUp();
                 Refresh();
             }));
}

}  // namespace Game
