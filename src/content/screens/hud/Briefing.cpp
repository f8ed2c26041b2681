// What tells a newcomer where to go and what to do there.

#include "content/levels/ModeLooks.h"
#include "content/screens/hud/Parts.h"
#include "data/DataManager.h"
#include "gameplay/run/GameplayController.h"

namespace Content {
namespace {

constexpr float WelcomeTime = 9.f;  ///< seconds

/// Describes the mission that was last offered. A new offer can replace one that is still on the screen.
class Briefing : public Component {
public:
    Ref<Text> goal;
    Ref<Image> icon;  ///< optional; its parent is the badge

private:
    void OnEnable() override { LateUpdate(); }

    void LateUpdate() override {
        const auto& level = GameplayController::currentStageLevel;
        if (!level || std::exchange(shown, level->mode) == level->mode) return;
        const ModeLook look = LookOf(level->mode);
        goal->setText(look.goal);
        if (!icon) return;
        icon->sprite = IconSprite(look.icon);
        icon->object().parent()->GetComponent<Image>()->color = look.color;
    }

    std::optional<GameMode> shown;
};

void AddModeBadge(Parent parent, const Place& place, GameMode mode) {
    Image& badge = AddImage(parent, "Badge", place, LookOf(mode).color, Image::Round);
    AddIcon(badge, "Icon", Stretched(place.sizeDelta.x * 0.17f), LookOf(mode).icon);
}

constexpr GameMode MissionModes[] = {GameMode::Racing,    GameMode::Megaramp, GameMode::Stunt,
                                     GameMode::JumpCrash, GameMode::Grab,     GameMode::TimeChallenge};

void AddLegendRow(Parent column, GameMode mode, std::string_view title) {
    RectTransform& row = AddRect(column, "Place", Sized(600.f, 80.f));
    AddModeBadge(row, At(Align::Left, {}, Vec2{60.f}), mode);
    AddLabel(row, "Title", Stretched({78.f, 36.f, 0.f, 6.f}), title, Theme::Aligned(Theme::Heading, Align::Left, 28.f));
    AddLabel(row, "Goal", Stretched({78.f, 6.f, 0.f, 44.f}), LookOf(mode).goal,
             Theme::Aligned(Theme::Label, Align::Left, 21.f), Theme::Muted);
}

}  // namespace

void ShowBriefing(Text& goal, Ref<Image> icon) {
    auto& briefing = goal.object().AddComponent<Briefing>();
    briefing.goal = goal;
    briefing.icon = icon;
}

CanvasGroup& AddWelcome(Parent parent) {
    // On a phone the speedometer stands beside the minimap, and leaves no more room than this.
    Image& plate = AddPlate(parent, "Welcome", At(Align::Top, {0.f, -Theme::Margin}, {700.f, 116.f}));
    AddLabel(plate, "Advice", Band(Align::Top, 44.f, -10.f, 30.f), "RIDE TO A BEACON ON THE MAP",
             Theme::Resized(Theme::Heading, 34.f));
    StackLayout& row = AddRow(plate, "Places", Band(Align::Bottom, 44.f, 12.f), 8.f);
    const auto addCaption = [&](std::string_view text) {
        AddLabel(row, "Caption", Sized(140.f, 44.f), text, Theme::Aligned(Theme::Caption, Align::Left));
    };
    for (const GameMode mode : MissionModes) AddModeBadge(row, Sized(42.f, 42.f), mode);
    addCaption("MISSIONS");
    AddModeBadge(row, Sized(42.f, 42.f), GameMode::Free);
    addCaption("GARAGE");

    auto& group = plate.object().AddComponent<CanvasGroup>();
    UiTween::Fade(group, 0.f, 0.5f).SetDelay(WelcomeTime).OnComplete([&group] { Destroy(group.object()); });
    GameplayController::GameplayStateChanged.Subscribe(group, [&group](GPState state) {
        if (state == GPState::RequestMission) Destroy(group.object());
    });
    return group;
}

void AddMapLegend(Parent parent, const Place& place) {
    Image& panel = AddPanel(parent, "MapLegend", place, Theme::Well);
    // High enough that the top edge of the message box that asks before leaving for the garage passes below it.
    AddLabel(panel, "Title", Band(Align::Top, 40.f, -10.f, 30.f), "ON THE MAP",
             Theme::Aligned(Theme::Caption, Align::Left), Theme::Muted);
    // Packed this close, the last row's two lines part where the privacy form's sheet ends when it opens over the
    // ride's settings, instead of the sheet's edge running through its title.
    StackLayout& column = AddColumn(panel, "Places", Stretched({0.f, 0.f, 0.f, 60.f}), 4.f);
    AddLegendRow(column, GameMode::Free, "GARAGE");
    for (const GameMode mode : MissionModes)
        if (const auto stage = DataManager::StageDatas->GetStage(mode)) AddLegendRow(column, mode, stage->description);
}

}  // namespace Content
