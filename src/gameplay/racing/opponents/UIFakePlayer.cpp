/*
 * Shows riders' cards as a label whose rotation follows the main camera, and as a ranked list
 * whose rows fade and slide in one after another. In the list a row is activated before it is
 * filled, because OnEnable puts it at the start of the slide that FillData then plays. The
 * player's row also grows once it has arrived.
 */
#include "gameplay/racing/opponents/UIFakePlayer.h"

#include "data/DataManager.h"
#include "engine/animation/Constraints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Game {
namespace {

constexpr int Unranked = -2;
constexpr float OtherNameOpacity = 186.f / 255.f;
constexpr float RowInterval = 0.25f;  ///< seconds

}  // namespace

void UIFakePlayer::Awake() {
    object().SetActive(false);
    if (const Ref<Camera> camera = Camera::main(); camera && rotationConstraint) {
        if (canvas) canvas->camera = camera;
        // The constraint needs at least one source, or front() on the next line would have nothing
        // to refer to.
        if (rotationConstraint->sources.empty()) rotationConstraint->sources.emplace_back();
        rotationConstraint->sources.front() = {camera->transform(), 1.f};
        rotationConstraint->setEnabled(true);
    }
    setRank(Unranked);
}

void UIFakePlayer::FillData(std::shared_ptr<FakePlayerBase> card) {
    if (!card) return;
    fakePlayerData = std::move(card);
    avatar->sprite = fakePlayerData->avatar;
    displayName->setText(ToUpper(fakePlayerData->name));
    setRank(Unranked);
    contentMulti->SetActive(DataManager::GameConfig->fakeMulti);
    contentOrder->SetActive(!DataManager::GameConfig->fakeMulti);
}

void UIFakePlayer::setRank(int value) {
    if (!showRankGroup || !rankGroup || !rankLabel) return;
    shownRank = value;
    if (!contentMulti->activeSelf()) return rankLabelOrder->setText(ToText(value));

    // With contentMulti active, a rank of 0 or less hides the group and returns before the card is
    // touched. A positive one writes to the card, so FillData must have supplied it.
    rankGroup->SetActive(value > 0);
    if (value <= 0) return;
    rankLabel->setText(ToText(value));
    fakePlayerData->order = value;
}

void UIFakePlayerContent::Awake() {
    // The resting place is recorded before OnEnable moves the row away, and stays the target of
    // each later slide.
    originalPos = transform().localPosition();
    startPos = originalPos + startPosOffset;
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
}

void UIFakePlayerContent::OnEnable() {
    canvasGroup->alpha = 0.f;
    transform().setLocalPosition(startPos);
    // StandOut leaves the row at 1.1, so a reused row has to return to its normal size here.
    transform().setLocalScale(Vec3(1.f));
}

void UIFakePlayerContent::FillData(const FakePlayerBase& card) {
    avatar->sprite = card.avatar;
    displayName->setText(ToUpper(card.name));
    displayName->color = Colors::White.WithAlpha(card.isPlayer ? 1.f : OtherNameOpacity);
    rank->setText(ToText(card.order));
    background->color = card.isPlayer ? colorPlayer : colorOther;

    // Tweens left from an earlier fill would compete with the new ones for the same opacity and
    // position.
    Tween::KillByTarget(canvasGroup);
    Tween::KillByTarget(transform());
    UiTween::Fade(canvasGroup, 1.f, 0.25f).SetEase(Ease::InCubic);
    const Tween slide = Tween::LocalMove(transform(), originalPos, 0.5f).SetEase(Ease::InCubic);
    if (card.isPlayer) slide.SetOwner(this).OnComplete([this] { StandOut(); });
}

void UIFakePlayerContent::StandOut() {
    const Ref<Transform> row = transform();
    // The row overshoots to 1.2 and settles at 1.1, which takes 0.375 s in all.
    Tween::Scale(row, Vec3(1.2f), 0.25f).SetEase(Ease::OutCubic).OnComplete([row] {
        Tween::Scale(row, Vec3(1.1f), 0.125f).SetEase(Ease::OutCubic);
    });
}

// The list is taken by value so that it lasts through the waits between rows. With 3 cards and 5
// rows, the last two rows are hidden only after 0.75 s.
Routine UIFakePlayerOrder::DOFillData(std::vector<std::shared_ptr<FakePlayerBase>> playerList) {
    for (size_t i = 0; i < rankList.size(); ++i) {
        const bool hasCard = i < playerList.size();
        rankList[i]->object().SetActive(hasCard);
        if (!hasCard) continue;
        // The order is set before the row is filled, because FillData prints it.
        playerList[i]->order = int(i) + 1;
        rankList[i]->FillData(*playerList[i]);
        co_await Seconds(RowInterval);
    }
}

}  // namespace Game
