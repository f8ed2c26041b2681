/*
 * Builds a card for each level, filters the cards by game mode and slides the list to the current
 * level. Show passes two steps to the opening animation: InitData makes the cards at its start,
 * and FillData refreshes and slides them at its end. Turning on a tab stores its mode and runs
 * FillData again. Show and Hide do nothing until Awake has set the shared instance.
 */
#include "garage/levels/PopupStageLevel.h"

#include "data/DataManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "garage/levels/UISelectStageLevel.h"

namespace Game {
namespace {

constexpr std::string_view ModeKey = "gameMode";

}  // namespace

void PopupStageLevel::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    for (const auto& [tab, mode] : tabs()) {
        if (!tab) continue;
        tab->onValueChanged.Subscribe(this, [this, mode](bool isOn) {
            // Switching tabs also notifies the toggle that goes off; only the one that goes on may
            // store its mode.
            if (!isOn) return;
            setGameMode(mode);
            FillData();
        });
    }
    GameStateManager::OnGameStateChanged.Subscribe(this, [](GameState current, GameState, Payload) {
        if (current == GameState::Init) Hide();
    });
}

std::vector<std::pair<Ref<Toggle>, GameMode>> PopupStageLevel::tabs() const {
    return {{timeToggle, GameMode::Time},         {trialToggle, GameMode::Trial}, {destroyToggle, GameMode::Destroy},
            {jumpToggle, GameMode::JumpDistance}, {pvpToggle, GameMode::Racing},  {allToggle, GameMode::All}};
}

void PopupStageLevel::OnEnable() {
    SetShown(toggleGroup, showTab);
    for (const auto& [tab, mode] : tabs()) {
        // Setting the toggle silently keeps the callback from Awake from saving the mode again and
        // starting a slide.
        if (tab && mode == gameMode()) return tab->SetWithoutNotify(true);
    }
}

void PopupStageLevel::LateUpdate() {
    for (const Ref<UISelectStageLevel>& card : uiList) {
        edges.Apply(card->transform(), card->canvasGroup, *card->contentTransform);
    }
}

void PopupStageLevel::Show(Action onShowStart, Action onShowCompelte) {
    if (!instance) return;
    // Wraps a caller's optional action so that it runs before the popup's own step.
    const auto thenRun = [popup = instance](Action first, void (PopupStageLevel::*step)()) {
        return [popup, first = std::move(first), step] {
            if (first) first();
            (*popup.*step)();
        };
    };
    instance->anim->Show(thenRun(std::move(onShowStart), &PopupStageLevel::InitData),
                         thenRun(std::move(onShowCompelte), &PopupStageLevel::FillData));
}

void PopupStageLevel::Hide(Action onHide) {
    if (instance) instance->anim->Hide(std::move(onHide));
}

GameMode PopupStageLevel::gameMode() const {
    // Without tabs the stored mode is ignored but left in place. On a first run the choice falls
    // to Racing.
    return showTab ? GameMode(Preferences::GetInt(ModeKey, int(GameMode::Racing))) : GameMode::All;
}

void PopupStageLevel::setGameMode(GameMode value) {
    Preferences::SetInt(ModeKey, int(value));
    Preferences::Save();
}

void PopupStageLevel::InitData() {
    // Later openings reuse the cards, so levels added to the catalogue after the first one get no
    // card.
    if (!uiList.empty()) return;
    for (const auto& stage : DataManager::StageDatas->list) {
        for (const auto& level : stage->levels) {
            uiList.push_back(cardTemplate.Instantiate(initTransform).GetComponent<UISelectStageLevel>());
            uiList.back()->InitData(level);
        }
    }
    FilterCards();
}

void PopupStageLevel::FilterCards() const {
    const GameMode wanted = gameMode();
    for (const Ref<UISelectStageLevel>& card : uiList) {
        const bool isListed = wanted == GameMode::All || card->mode() == wanted;
        card->SetActive(isListed);
        // Hidden cards are not refreshed; they catch up when a filter lists them again.
        if (isListed) card->FillData();
    }
}

void PopupStageLevel::FillData() {
    FilterCards();
    const auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    if (!level) return;

    // The list sweeps in from the right.
    const auto content = strip.contentView->object().GetComponent<RectTransform>();
    // The offset grows with the index: a pitch of 200 and index 3 start the content at x = 3000.
    // Index 0 starts at 0. The height is kept.
    content->setAnchoredPosition({strip.pitch() * float(level->index) * 5.f, content->anchoredPosition().y});
    // The index is captured now, but the card is looked up on arrival, so uiSelectLevel keeps its
    // earlier value during the slide.
    const auto onArrived = [this, index = level->index] {
        const auto card = std::ranges::find(uiList, index, [](const auto& each) { return each->data->index; });
        uiSelectLevel = card == uiList.end() ? nullptr : *card;
    };
    strip.SlideTo(level->index, onArrived, 0.125f);
}

}  // namespace Game
