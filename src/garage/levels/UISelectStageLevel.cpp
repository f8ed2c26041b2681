/*
 * Fills a level's card and starts the game from it. FillData stores whether the level is earned on
 * the level object itself, and the lock, the trial button and the click all go by that flag or a
 * running trial. A click on a playable level makes it current, hides the level select and starts
 * the game. The trial video sets a time limit and then goes through that same click.
 */
#include "garage/levels/UISelectStageLevel.h"

#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "engine/ui/Ui.h"
#include "garage/Checkout.h"
#include "garage/levels/PopupStageLevel.h"
#include "hud/notifications/NoticeWidgets.h"

namespace Game {
namespace {

// One day, 86,400 seconds, in clock ticks, to be added to the current tick count.
constexpr int64_t TrialLength = 24 * 3600 * WallClock::TicksPerSecond;

std::string RecordText(const StageLevel& level) {
    // The negated test treats NaN as no record, just like zero or a negative value.
    if (!(level.bestRecord > 0.f)) return "LET'S CREATE NEW RECORD!";
    if (level.mode == GameMode::Destroy) return "BEST SCORE: " + ToText(level.bestRecord);
    if (level.mode != GameMode::Time && level.mode != GameMode::Trial) return "POSITION: " + ToText(level.bestRecord);
    return "BEST TIME: " + FormatClock(level.bestRecord);
}

/// Empty for a mode without a name of its own.
std::string_view NameOf(GameMode mode) {
    switch (mode) {
        case GameMode::Free: return "FREE";
        case GameMode::Time: return "TIME";
        case GameMode::Destroy: return "BOOMB";
        case GameMode::Trial: return "STUNT";
        default: return "";
    }
}

}  // namespace

void UISelectStageLevel::Awake() {
    if (!button) button = GetComponent<Button>();
    SetClick(button, this, [this] { OnSelected(); });
    SetClick(buttonAdsTrial, this, [this] { AdsTrialClick(); });
}

void UISelectStageLevel::InitData(std::shared_ptr<StageLevel> level) {
    data = std::move(level);
    FillData();
}

void UISelectStageLevel::FillData(bool showGameModeInfo) {
    if (!data) return;
    object().name = data->name;
    // Must come before the lock and the trial button, since isCanPlay and isCanTrial read this
    // flag.
    data->isUnlocked = DataManager::StageDatas->IsEarned(*data, GameMode::All);
    SetShown(lockObject, !isCanPlay());
    SetShown(buttonAdsTrial, isCanTrial());

    if (data->thumbnail) SetSprite(thumbnail, data->thumbnail);
    SetSprite(iconRank, iconRanks, std::min(data->currentRank, 3));
    SetText(title, ToUpper(data->name));
    // Track numbers count from one: index 0 reads "TRACK 001".
    SetText(levelName, "TRACK " + FormatNumber(data->index + 1, "000"));
    SetText(bestScore, RecordText(*data));
    // A level that was never played leaves the label's text untouched.
    if (data->totalPlay > 0)
        SetText(winRate, fmt::format("WIN/PLAY: {:02}/{:02}", data->totalComplete, data->totalPlay));
    FillMode(showGameModeInfo);
}

void UISelectStageLevel::FillMode(bool isShown) const {
    SetSprite(iconMode, ModeIcon());
    // A mode without an icon hides the image even when mode details are wanted.
    SetShown(iconMode, isShown && ModeIcon());
    SetText(modeName, NameOf(mode()));
    SetShown(modeName, isShown && !NameOf(mode()).empty());
}

std::shared_ptr<Sprite> UISelectStageLevel::ModeIcon() const {
    switch (mode()) {
        case GameMode::Free: return iconFree;
        case GameMode::Time: return iconTime;
        case GameMode::Destroy: return iconDestroy;
        // Trial borrows the jump icon when it has none of its own.
        case GameMode::Trial: return iconTrial ? iconTrial : iconJump;
        default: return nullptr;
    }
}

bool UISelectStageLevel::isCanTrial() const {
    // A playable level needs no trial, and the first level has none before it to check.
    if (isCanPlay() || data->index == 0) return false;
    const auto previous = DataManager::StageDatas->GetPrevLevel(*data, data->mode);
    // A predecessor that is itself on trial counts, so trials can be taken one after another along
    // the levels of a mode.
    return previous && (previous->isUnlocked || previous->isTrial());
}

void UISelectStageLevel::OnSelected() {
    if (!data) return;
    if (!isCanPlay()) return UIToast::ShowNotice("Complete previous level to play");
    DataManager::StageDatas->setCurrentLevel(data);
    PopupStageLevel::Hide();
    GameStateManager::Init();
}

void UISelectStageLevel::AdsTrialClick() {
    if (!data) return;
    Checkout::RequestVideo(*this, *data, [this] {
        UIToast::ShowNotice("Trial end in 24h...");
        // The trial has to be set before OnSelected, which turns away a level that is neither
        // unlocked nor on trial.
        data->setTimeTrial(WallClock::ticks() + TrialLength);
        OnSelected();
    });
}

}  // namespace Game
