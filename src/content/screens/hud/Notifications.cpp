#include "content/screens/hud/Parts.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScreenCover.h"
#include "hud/dashboard/UIProcessBar.h"
#include "hud/notifications/GP_UINotificationManager.h"

namespace Content {
namespace {

constexpr int StuntNoticeCount = 3;
constexpr float Beat = 0.8f;  ///< seconds of one count
constexpr int Counts = 3;
constexpr float CountSize = 170.f;    ///< canvas units of type
constexpr float CountInk = 125.f;     ///< canvas units from the top of "GO!" to its foot, at its resting size
constexpr float CountDrop = 130.f;    ///< canvas units from the middle of the countdown down to the count's
constexpr float LandingScale = 1.7f;  ///< of the count's resting size, as it lands
constexpr float BannerWidth = 760.f;  ///< canvas units; wider than the count's ink at its largest

/// Pinned to the top edge by its middle, around which it pops up.
template <class Notice>
Notice& AddNotice(Parent parent, std::string name, float y, Vec2 size) {
    RectTransform& rect = AddRect(parent, std::move(name), {{0.5f, 1.f}, {0.5f, 1.f}, Vec2{0.5f}, {0.f, y}, size});
    auto& notice = rect.object().AddComponent<Notice>();
    notice.canvasGroup = rect.object().template AddComponent<CanvasGroup>();
    notice.startPosition = {0.f, y};
    notice.hidePositionOffset = {0.f, 6.f};
    return notice;
}

UIMiniMissionNotification& AddStuntNotice(Parent parent) {
    // In a row of its own below a mission offer's card (36 to 396 from the top), which a stunt may bring up at once.
    auto& notice = AddNotice<UIMiniMissionNotification>(parent, "StuntNotice", -484.f, {560.f, 96.f});
    Image& plate = AddPlate(notice, "Plate", Stretched());
    Image& badge = AddPlate(plate, "Badge", At(Align::Left, {}, {100.f, 96.f}), Theme::Accent);
    notice.missionIcon = AddPicture(badge, "Icon", Centered({60.f, 60.f}));
    notice.missionDescriptionText = AddLabel(plate, "Stunt", At(Align::TopLeft, {128.f, -10.f}, {230.f, 28.f}), "",
                                             Theme::Aligned(Theme::Caption, Align::Left), Theme::Muted);
    notice.missionProcessText = AddLabel(plate, "Value", At(Align::BottomLeft, {120.f, 8.f}, {230.f, 52.f}), "",
                                         Theme::Aligned(Theme::Number, Align::Left, 46.f));
    notice.totalRewardText = AddAmount(plate, "Reward", At(Align::Right, {-22.f, 0.f}, {190.f, 70.f}), "");
    return notice;
}

UIColectNotification& AddCollectToast(Parent parent) {
    auto& toast = AddNotice<UIColectNotification>(parent, "CollectToast", -320.f, {600.f, 90.f});
    Image& plate = AddPlate(toast, "Plate", Centered({0.f, 84.f}));
    auto& row = FitWidth(plate.object().AddComponent<StackLayout>());
    row.spacing = 16.f;
    row.padding = {.left = 32.f, .right = 36.f};
    toast.collectIcon = AddPicture(row, "Icon", Sized(52.f, 52.f));
    toast.collectIcon->color = Theme::Gold;
    toast.description = FitWidth(AddLabel(row, "Description", Sized(0.f, 84.f), "", Theme::Heading));
    toast.textCollectValue = FitWidth(AddLabel(row, "Value", Sized(0.f, 84.f), "", Theme::Title, Theme::Gold));
    toast.cashIcon = IconSprite(Theme::Icons::Cash);
    toast.timeIcon = IconSprite("more_time");
    return toast;
}

UITimelimitedNotification& AddTimerPanel(Parent parent) {
    constexpr float Height = 96.f;
    StackLayout& row = AddRow(parent, "TimerPanel", At(Align::Top, {}, {640.f, Height}), 12.f);
    auto& panel = row.object().AddComponent<UITimelimitedNotification>();
    panel.canvasGroup = row.object().AddComponent<CanvasGroup>();
    panel.showPositionY = -Theme::Margin;
    panel.hidePositionY = 400.f;

    Image& clock = AddPlate(row, "Time", Sized(390.f, Height));
    panel.timeGroup = clock.object();
    panel.missionIcon =
        AddIcon(clock, "Icon", At(Align::Left, {26.f, 0.f}, {52.f, 52.f}), Theme::Icons::Time, Theme::Accent);
    panel.timeText =
        AddLabel(clock, "Clock", Stretched({84.f, 0.f, 24.f, 0.f}), "", Theme::Resized(Theme::Number, 50.f));

    Image& target = AddPlate(row, "Target", Sized(200.f, Height), Theme::Accent);
    target.gradient = Theme::Sheen(0.85f);
    panel.targetGroup = target.object();
    panel.targetDescription = AddLabel(target, "Description", Band(Align::Top, 26.f, -9.f, 20.f), "",
                                       Theme::Resized(Theme::Caption, Theme::SmallestText), Theme::Night);
    panel.targetValue =
        AddLabel(target, "Value", Band(Align::Bottom, 58.f, 6.f, 20.f), "", Theme::Resized(Theme::Title, 50.f));
    return panel;
}

/// Each count lands large, settles and fades.
void PoseCount(Text& number, CanvasGroup& banner, float time) {
    const int count = std::min(FloorToInt(time / Beat), Counts);
    const float age = time / Beat - float(count);
    const bool isGo = count == Counts;
    number.setText(isGo ? "GO!" : ToText(Counts - count));
    number.color = (isGo ? Theme::Good : Theme::Gold).WithAlpha(InverseLerp(1.f, 0.8f, age));
    number.transform().setLocalScale(
        Vec3{LerpUnclamped(LandingScale, 1.f, Evaluate(Ease::OutBack, Clamp01(age * 3.f)))});
    banner.alpha = isGo ? InverseLerp(0.4f, 0.f, age) : InverseLerp(0.f, 0.2f, time);
}

UICountdownText& AddCountdown(Parent parent) {
    constexpr float Height = 380.f;
    RectTransform& root = AddRect(parent, "Countdown", Band(Align::Top, Height, -146.f));
    // What hides the world is the banner, and the count as it lands, larger than its rectangle and reaching below it.
    // The start's camera keeps the rider below the numbers as it swings round, rather than beside them at the edge of
    // the screen, or passing under one on the way from one side to the other.
    const float reach = Height / 2.f + CountDrop + CountInk * LandingScale / 2.f;
    AddRect(root, "Reach", At(Align::Top, {}, {BannerWidth, reach}))
        .object()
        .AddComponent<ScreenCover>()
        .keepsSubjectBelow = true;
    Image& banner = AddPlate(root, "Banner", At(Align::Top, {}, {BannerWidth, 128.f}));
    ShowBriefing(AddLabel(banner, "Goal", Band(Align::Bottom, 40.f, 12.f, 30.f), "", Theme::Resized(Theme::Label, 28.f),
                          Theme::Gold));
    // Between the collect toast, which may show with the first count, and the rider's helmet.
    Text& number = AddHudLabel(root, "Count", Centered({700.f, 260.f}, {0.f, -CountDrop}), "",
                               Theme::Resized(Theme::Display, CountSize));
    auto& countdown = root.object().AddComponent<UICountdownText>();
    countdown.raceText = AddLabel(banner, "Title", Band(Align::Top, 70.f, -8.f, 36.f), "", Theme::Title);
    countdown.sounds = {Resources::Load<AudioClip>("Sounds/sfx_countdown"),
                        Resources::Load<AudioClip>("Sounds/sfx_go")};

    auto& fade = banner.object().AddComponent<CanvasGroup>();
    AnimationClip clip{.length = Beat * (Counts + 1), .pose = [&](float time) { PoseCount(number, fade, time); }};
    for (int count = 0; count <= Counts; ++count)
        clip.events.push_back({Beat * float(count), [&countdown, count] { countdown.PlaySound(count == Counts); }});
    clip.events.push_back({Beat * Counts, [&countdown] { countdown.CountdownCompleted(); }});
    clip.events.push_back({clip.length, [&countdown] { countdown.Hide(); }});
    auto& animator = root.object().AddComponent<Animator>();
    animator.states[animator.defaultState = "Count"] = std::move(clip);
    root.object().SetActive(false);
    return countdown;
}

void AddZoneBar(Parent parent) {
    Image& plate = AddPlate(parent, "ZoneBar", At(Align::Top, {0.f, -280.f}, {520.f, 104.f}));
    auto& bar = plate.object().AddComponent<UIProcessBar>();
    bar.titleText = AddLabel(plate, "Title", Band(Align::Top, 50.f, -10.f, 30.f), "", Theme::Heading);
    bar.imageFiller = AddBar(plate, "Bar", Band(Align::Bottom, 20.f, 18.f, 32.f), Theme::Good);
}

}  // namespace

void AddNotifications(Parent parent) {
    RectTransform& root = AddRect(parent, "Notifications");
    auto& manager = root.object().AddComponent<GP_UINotificationManager>();
    for (int i = 0; i < StuntNoticeCount; ++i) manager.missionNotifications.push_back(AddStuntNotice(root));
    manager.UIColect = AddCollectToast(root);
    manager.timelimitedNotification = AddTimerPanel(root);
    manager.countdownText = AddCountdown(root);
    AddZoneBar(root);
}

}  // namespace Content
