/*
 * Builds the popup in which a track is picked: two mode tabs, a strip of level cards and a hint,
 * with references to the parts stored in PopupStageLevel. The level cards are not built along with
 * it. BuildLevelCard is handed over as a template that turns a bare object into a card, with its
 * texts and picture left blank and reachable through UISelectStageLevel. Once the popup has
 * hidden, OpenGarageScreen brings the garage back.
 */
#include "content/screens/garage/Garage.h"
#include "content/screens/garage/Parts.h"
#include "garage/levels/PopupStageLevel.h"
#include "garage/levels/UISelectStageLevel.h"

namespace Content {
namespace {

constexpr Vec2 CardSize{420.f, 430.f};  ///< three fill the popup's body
// Three cards and two gaps take 3 x 420 + 2 x 24 = 1308 units, which must stay within the popup's
// width of 1400.
constexpr float CardGap = 24.f;

void AddLock(Parent picture, UISelectStageLevel& card) {
    Image& veil = AddImage(picture, "Lock", Stretched(), Theme::Night.WithAlpha(0.88f));
    AddIcon(veil, "Icon", At(Align::Top, {0.f, -38.f}, Vec2{84.f}), Theme::Icons::Lock, Theme::Muted);
    // The icon and the trial button are children of the veil, so switching this one object off
    // clears all of the lock away. The veil lies inside the masked window and so gets the
    // picture's rounded corners.
    card.lockObject = veil.object();
    card.buttonAdsTrial = AddButton(veil, "Trial", Band(Align::Bottom, 88.f, 22.f, 40.f), "TRY 24H", ButtonKind::Video);
}

void BuildLevelCard(SceneObject& root) {
    // The template starts from a bare object, so it needs a transform before a panel can be
    // stretched over it.
    root.AddComponent<RectTransform>();
    auto& card = root.AddComponent<UISelectStageLevel>();
    card.canvasGroup = root.AddComponent<CanvasGroup>();
    Image& face = AddPanel(root, "Face", Stretched(), Theme::Card);
    // The face is both the content and the button, so it can be moved or scaled while the root
    // keeps its cell in the grid.
    card.contentTransform = face.transform();
    card.button = MakeButton(face);

    RectTransform& window = AddRect(face, "Window", Band(Align::Top, 250.f, -12.f, 12.f));
    window.object().AddComponent<Mask>().cornerRadius = 14.f;
    card.thumbnail = AddImage(window, "Picture", Stretched());
    AddLock(window, card);

    // `y` is the line's top, counted down from the card's top. The title starts at -310 and is 56
    // high, so it ends at -366, 8 units above the record.
    const auto addLine = [&](const char* name, float y, float height, const TextStyle& style, Color color) -> Text& {
        return AddLabel(face, name, Band(Align::Top, height, y, 26.f), "", style, color);
    };
    card.levelName = addLine("Number", -280.f, 30.f, Theme::Aligned(Theme::Caption, Align::Left), Theme::Accent);
    card.title = addLine("Title", -310.f, 56.f, Theme::Aligned(Theme::Heading, Align::Left, 36.f), Theme::Ink);
    TextStyle record = Theme::Aligned(Theme::Caption, Align::Left, Theme::SmallestText);
    record.letterSpacing = 0.f;  // the longest record fits the card at a readable size
    card.bestScore = addLine("Record", -374.f, 30.f, record, Theme::Muted);
    card.iconRank = AddIcon(face, "Place", At(Align::TopRight, {-22.f, -274.f}, Vec2{42.f}), "", Theme::Gold);
    // Entry 0 has no picture, so that places 1 to 3 can be used as the index directly.
    card.iconRanks = {nullptr, IconSprite("looks_one"), IconSprite("looks_two"), IconSprite("looks_3")};
}

void AddModeTabs(Parent body, PopupStageLevel& select) {
    StackLayout& row = AddRow(body, "Modes", Band(Align::Top, 88.f), Theme::Gap);
    auto& group = row.object().AddComponent<ToggleGroup>();
    select.toggleGroup = group;
    select.pvpToggle = AddTab(row, "Races", Sized(300.f, 88.f), group, "RACES", "sports_score");
    select.allToggle = AddTab(row, "All", Sized(300.f, 88.f), group, "ALL", "apps");
}

void AddLevelStrip(Parent body, PopupStageLevel& select) {
    ScrollView& view = AddScrollCells(body, "Levels", Band(Align::Top, CardSize.y + 10.f, -108.f), CardSize, CardGap);
    select.strip = {view, view.content->transform(), view.content->GetComponent<GridLayout>()};
    select.initTransform = view.content->transform();
    select.cardTemplate = {"Level", BuildLevelCard};
    // A card starts to fade once its middle is this far past the window's edge.
    select.edges.startTransform = AddRect(view, "Start", At(Align::Left, {-100.f, 0.f}, {})).transform();
    // Both markers are children of the view and not of its content, so they stay put while the
    // cards scroll past them.
    select.edges.endTransform = AddRect(view, "End", At(Align::Right, {100.f, 0.f}, {})).transform();
}

}  // namespace

void BuildLevelSelect(Parent popups) {
    const PopupFrame popup = AddPopup(popups, "PopupStageLevel", "TRACKS", {1400.f, 780.f});
    // Added before the tabs and the strip, which store their parts in it.
    auto& select = popup.root.AddComponent<PopupStageLevel>();
    AddModeTabs(popup.body, select);
    AddLevelStrip(popup.body, select);
    AddLabel(popup.body, "Hint", Band(Align::Bottom, 40.f),
             "Pick a track, then ride to its marker in the city to start it.", Theme::Resized(Theme::Body, 28.f),
             Theme::Muted);

    AddCloseButton(popup).onClick.Subscribe(select, [] { PopupStageLevel::Hide(); });
    // The garage screen made way for this popup, however it is closed.
    popup.anim.onHideCompleted.Subscribe(select, OpenGarageScreen);
}

}  // namespace Content
