/*
 * Fills result rows that fade in while they slide into place, and settles the player's rank for an
 * end screen. Enabling a row puts it at its start, transparent, and `FillData` runs the tweens
 * from there. A row must therefore be active before it is filled.
 */
#include "hud/info/UIStatistics.h"

#include "core/state/GameStateManager.h"
#include "hud/notifications/NoticeWidgets.h"

namespace Game {

namespace {

constexpr int LastRank = 9;
constexpr float OtherTitleAlpha = 0.7294118f;

// The row swells to 1.2 and settles at 1.1, so it stays larger than the others.
void StandOut(Ref<Transform> row) {
    Tween::Scale(row, Vec3{1.2f}, 0.25f).SetEase(Ease::OutCubic).OnComplete([row] {
        Tween::Scale(row, Vec3{1.1f}, 0.125f).SetEase(Ease::OutCubic);
    });
}

}  // namespace

void UIStatisticsContent::Awake() {
    // Read once, before `OnEnable` moves the row. Reading it there would add the offset again at
    // each enable.
    originalPos = transform().localPosition();
    if (!canvasGroup) canvasGroup = object().GetOrAddComponent<CanvasGroup>();
}

void UIStatisticsContent::OnEnable() {
    canvasGroup->alpha = 0.f;
    transform().setLocalPosition(originalPos + startPosOffset);
    // Undoes the 1.1 that `StandOut` leaves behind.
    transform().setLocalScale(Vec3{1.f});
}

void UIStatisticsContent::FillData(std::shared_ptr<Sprite> picture, std::string_view titleText,
                                   std::string_view targetText, bool isPlayer) {
    if (picture) icon->sprite = std::move(picture);
    if (titleText.empty()) return object().SetActive(false);
    title->setText(titleText);
    target->setText(targetText);
    title->color = Colors::White.WithAlpha(isPlayer ? 1.f : OtherTitleAlpha);
    if (background) background->color = isPlayer ? colorPlayer : colorOther;

    Tween::KillByTarget(canvasGroup);
    // Also ends a `StandOut` from an earlier fill, which scales this same transform.
    Tween::KillByTarget(transform());
    UiTween::Fade(canvasGroup, 1.f, 0.25f).SetEase(Ease::InCubic);
    const Tween slide = Tween::LocalMove(transform(), originalPos, 0.5f).SetEase(Ease::InCubic);
    if (isPlayer) slide.OnComplete([row = Ref(transform())] { StandOut(row); });
}

Routine UIStatistics::DOFillData() {
    playerRank = -1;
    playerStats = 0.f;
    co_await NextFrame();
    // A rank still at -1 after the frame means that nobody set one.
    if (playerRank < 0 || GameStateManager::CurrentState() == GameState::GameOver) playerRank = LastRank;
}

std::string UIStatistics::FormatTime(float seconds) {
    return FormatClock(seconds);
}

}  // namespace Game
