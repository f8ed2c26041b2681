/*
 * Turns the values of `GameStats` into text, an image's fill and a slider. `UIInGame::Awake`
 * subscribes the parts that are set, and from then on new values reach their setters through
 * events, with no polling. `OnEnable` writes the level's texts anew each time the panel is
 * switched on.
 */
#include "hud/info/UIInGame.h"

#include "core/ui/OptionalWidgets.h"
#include "data/DataManager.h"
#include "hud/stats/GameStats.h"

namespace Game {

std::string UIRankInfo::RankToString(int value, bool toUpper) {
    if (value > 998) return "!?";
    const std::string text = ToText(value) + (value == 1 ? "st" : value == 2 ? "nd" : value == 3 ? "rd" : "th");
    return toUpper ? ToUpper(text) : text;
}

void UIRankInfo::setRank(int value) {
    // `std::exchange` stores the new rank and returns the old one, so an unchanged rank costs no
    // text update.
    if (std::exchange(shown, value) != value) rankValue->setText(RankToString(value, false));
}

void UISpeedInfo::setSpeed(float value) {
    if (std::exchange(shown, value) == value) return;
    // A speed of 30 with a `speedMax` of 120 fills a quarter. A new `speedMax` alone redraws
    // nothing; it counts from the next change of speed.
    speedImage->setFillAmount(value / speedMax);
    speedValue->setText(FormatNumber(value, "#0"));
}

void UILevelProcess::Awake() {
    if (!slider) slider = GetComponent<Slider>();
}

void UILevelProcess::setProcess(float value) {
    slider->setValue(shown = value);
}

void UILevelProcess::SetProcess(float value, float timeAnimation) {
    // The running slide is ended first, so that two tweens don't drive the slider at once.
    Tween::KillByTarget(slider, KillMode::Complete);
    UiTween::Value(slider, value, timeAnimation);
}

void UIInGame::Awake() {
    // Each subscription ends with the widget that it feeds.
    if (levelProcess) {
        GameStats::Process.onChanged.Subscribe(levelProcess.get(), &UILevelProcess::setProcess);
        GameStateManager::OnGameStateChanged.Subscribe(levelProcess,
                                                       [bar = levelProcess](GameState current, GameState, Payload) {
                                                           // Empties the bar at `Init`, so the last run's
                                                           // progress doesn't stay until `Process` next
                                                           // changes.
                                                           if (current == GameState::Init) bar->setProcess(0.f);
                                                       });
    }
    if (rankInfo) GameStats::Rank.onChanged.Subscribe(rankInfo.get(), &UIRankInfo::setRank);
    if (speedInfo) {
        GameStats::Speed.onChanged.Subscribe(speedInfo.get(), &UISpeedInfo::setSpeed);
        GameStats::SpeedMax.onChanged.Subscribe(speedInfo, [gauge = speedInfo](float top) { gauge->speedMax = top; });
    }
    if (hideUiToggle) hideUiToggle->onValueChanged.Subscribe(this, &UIInGame::ShowHideUI);
}

void UIInGame::OnEnable() {
    const auto level =
        DataManager::UserData && DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    // Without a save, stage data or a current level, the labels keep their text.
    if (!level) return;
    const bool named = DataManager::GameConfig->gameFlowMode == GameFlowMode::StageList;
    // Outside `StageList` mode the number is one past the wins, so 4 wins show level 5. The sum
    // saturates instead of overflowing.
    SetText(levelName, named ? level->description
                             : "LEVEL " + FormatNumber(SaturatingSum(DataManager::UserData->totalWin, 1), "#000"));
    SetText(levelDescription, level->description);
}

void UIInGame::ShowHideUI(bool isHide) {
    for (const Ref<SceneObject>& part : hideGOs) SetShown(part, !isHide);
}

}  // namespace Game
