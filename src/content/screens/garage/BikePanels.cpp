// The panels that describe the bike on the stand, and the one that upgrades it.

#include "content/screens/garage/Parts.h"
#include "garage/info/UIVehicleInfo.h"
#include "garage/info/UIVehicleStats.h"
#include "garage/upgrade/UpgradeListener.h"

namespace Content {
namespace {

// Builds three sheets that share the garage screen: the bike's name block, its performance figures
// and the row of upgrade cards. Each is a fading object that carries the component the game fills
// in, and the builders store every label, bar and button in that component's fields. Texts made
// with "" stay blank until the game writes them. Positions are fixed offsets that fit each other,
// so a changed height usually means moving what stands below it.
constexpr float ColumnWidth = 440.f;
// The number of `upgradeSteps` that each card gets.
constexpr int LampsPerLine = 5;

// Rows are 54 apart: row 3 starts at 16 + 3 x 54 = 178 and ends at 226, just above the rule at
// 241. Title and value share one band, aligned left and right, so a long title would run into the
// number. The braces are evaluated in order and must follow the order of the members of
// `Performance`.
UIVehicleStats::Performance AddStatBar(Parent panel, int row) {
    RectTransform& line = AddRect(panel, "Stat", Band(Align::Top, 48.f, -16.f - 54.f * float(row), 26.f));
    const Place heading = Band(Align::Top, 30.f);
    return {AddLabel(line, "Title", heading, "", Theme::Aligned(Theme::Caption, Align::Left, Theme::SmallestText),
                     Theme::Muted),
            AddBar(line, "Bar", Band(Align::Bottom, 13.f, 2.f)),
            AddLabel(line, "Value", heading, "", Theme::Aligned(Theme::Number, Align::Right, 26.f))};
}

// A grid of two by two below the rule. Column 1 starts at 26 + 204 = 230 and ends at 420 of the
// panel's 440; row 1 starts at 252 + 56 = 308 and ends at 360 of its 376. A third row would need a
// taller panel.
UIVehicleStats::TechnicalData AddFigure(Parent panel, int column, int row) {
    const Vec2 offset{26.f + 204.f * float(column), -252.f - 56.f * float(row)};
    RectTransform& cell = AddRect(panel, "Figure", At(Align::TopLeft, offset, {190.f, 52.f}));
    return {AddLabel(cell, "Title", Band(Align::Top, 24.f), "",
                     Theme::Aligned(Theme::Caption, Align::Left, Theme::SmallestText), Theme::Muted),
            AddLabel(cell, "Value", Band(Align::Bottom, 30.f), "", Theme::Aligned(Theme::Label, Align::Left, 24.f))};
}

// The lamp has no width of its own; the flexible layout element lets the lamps of a row share its
// width equally.
UpgradeStep& AddLamp(Parent row) {
    Image& lamp = AddPlate(row, "Lamp", Sized(0.f, 18.f));
    lamp.cornerRadius = 3.f;
    lamp.object().AddComponent<LayoutElement>().flexible = 1.f;
    auto& step = lamp.object().AddComponent<UpgradeStep>();
    step.image = lamp;
    step.colorAvaiable = Theme::Accent;
    step.colorNotAvaiable = Colors::White.WithAlpha(0.16f);
    return step;
}

/// In the button's place while there is nothing to buy.
SceneObject& AddNote(Parent card, const Place& place, std::string_view text, Color color) {
    Image& note = AddPlate(card, "Note", place, Theme::Well);
    AddLabel(note, "Text", Stretched(12.f), text, Theme::Resized(Theme::Heading, 30.f), color);
    return note.object();
}

// `name` becomes the name of the buy button, not of the card, which is "Line" for every upgrade.
// The title on the card is a label that starts blank.
UIUpgradeItem& AddUpgradeCard(Parent row, const char* name, const char* icon) {
    Image& card = AddPanel(row, "Line", Sized(0.f, 250.f), Theme::Sheet.WithAlpha(0.92f));
    card.object().AddComponent<LayoutElement>().flexible = 1.f;
    auto& item = card.object().AddComponent<UIUpgradeItem>();
    item.currentFormat = "#0.0";

    AddIcon(card, "Icon", At(Align::TopLeft, {22.f, -16.f}, Vec2{36.f}), icon, Theme::Accent);
    item.nameLabel = AddLabel(card, "Name", At(Align::TopLeft, {66.f, -14.f}, {240.f, 40.f}), "",
                              Theme::Aligned(Theme::Heading, Align::Left, 28.f));
    StackLayout& values = AddRow(card, "Values", Band(Align::Top, 46.f, -58.f, 24.f), 8.f, Align::Left);
    // Each text is as wide as its content, so the slash stays close to the numbers however many
    // digits they have. The order of the calls is the reading order: current, slash, maximum.
    const auto addValue = [&](std::string_view text, float size, Color color) -> Text& {
        return FitWidth(AddLabel(values, "Value", Sized(0.f, 46.f), text, Theme::Resized(Theme::Number, size), color));
    };
    item.currentLabel = addValue("", 36.f, Theme::Ink);
    addValue("/", 22.f, Theme::Muted);
    item.maxLabel = addValue("", 22.f, Theme::Muted);
    // Stands in the same band as the values but outside their row, aligned right, so that a gain
    // that appears or changes does not push them aside.
    item.changeLabel = AddLabel(card, "Gain", Band(Align::Top, 46.f, -58.f, 24.f), "",
                                Theme::Aligned(Theme::Number, Align::Right, 26.f), Theme::Good);

    // The lamps end 110 + 18 = 128 below the card's top, and the button starts at 250 - 18 - 88 =
    // 144, which leaves 16 between them.
    StackLayout& lamps = AddRow(card, "Lamps", Band(Align::Top, 18.f, -110.f, 26.f), 7.f);
    for (int level = 0; level < LampsPerLine; ++level) item.upgradeSteps.push_back(AddLamp(lamps));

    // The button and both notes take this one place, so only one of the three should show at a
    // time. Nothing is hidden here; that is left to the item, which holds all three.
    const Place foot = Band(Align::Bottom, 88.f, 18.f, 26.f);
    item.upgradeButton = AddButton(card, name, foot, "", ButtonKind::Cash, Theme::Icons::Cash);
    // The price is written into the button's own label, so the cash icon before it stays.
    item.updatePrice = LabelOf(item.upgradeButton);
    item.maxObject = AddNote(card, foot, "<icon=check> COMPLETE", Theme::Good);
    item.lockObject = AddNote(card, foot, "<icon=lock> NOT OWNED", Theme::Muted);
    return item;
}

void AddUpgradeSummary(Parent parent, UpgradeListener& listener) {
    Image& panel =
        AddPanel(parent, "Summary", At(Align::TopRight, {-Theme::Margin, -150.f}, {380.f, 270.f}), Theme::Sheet);
    AddLabel(panel, "Title", Band(Align::Top, 30.f, -22.f), "TUNING STAGE", Theme::Caption, Theme::Muted);
    StackLayout& counter = AddRow(panel, "Counter", Band(Align::Top, 100.f, -52.f), 10.f);
    // Adds to the row in call order, as on the cards, so the stage reads as current, slash,
    // maximum.
    const auto add = [&](std::string_view text, float size, Color color) -> Text& {
        return FitWidth(AddLabel(counter, "Part", Sized(0.f, 100.f), text, Theme::Resized(Theme::Number, size), color));
    };
    listener.currentUpgradeStep = add("", 84.f, Theme::Accent);
    add("/", 44.f, Theme::Muted);
    listener.maxUpgradeStep = add("", 44.f, Theme::Ink);
    listener.currentDescriptionLabel = AddLabel(panel, "Description", Band(Align::Bottom, 96.f, 18.f, 26.f), "",
                                                Theme::Resized(Theme::Body, 22.f), Theme::Muted);
}

}  // namespace

// The rectangle is added without a place so that it fills the parent, as `AddFade` needs, and the
// sheet starts hidden. Whoever holds the returned animation shows it, since it is set not to play
// with its parent.
UIAnim& AddSheet(Parent parent, std::string name) {
    UIAnim& anim = AddFade(AddRect(parent, std::move(name)));
    anim.playWithParent = false;
    return anim;
}

UIVehicleInfo& BuildBikeInfo(Parent parent) {
    UIAnim& sheet = AddSheet(parent, "BikeInfo");
    auto& info = sheet.object().AddComponent<UIVehicleInfo>();
    RectTransform& block = AddRect(sheet, "Block", At(Align::TopLeft, {Theme::Margin, -128.f}, {600.f, 150.f}));
    // Comes before the texts because a glow lies behind what is added next.
    AddGlow(block, Stretched({-40.f, 0.f, 90.f, 0.f}), Theme::Night.WithAlpha(0.8f), 110.f, 40.f);
    info.rankImage = AddRankTag(block, At(Align::TopLeft, {8.f, -32.f}, {78.f, 72.f}));
    info.rankText = LabelOf(info.rankImage);
    info.brandText = AddLabel(block, "Brand", At(Align::TopLeft, {112.f, 0.f}, {400.f, 30.f}), "",
                              Theme::Aligned(Theme::Caption, Align::Left), Theme::Accent);
    info.nameText = AddHudLabel(block, "Name", At(Align::TopLeft, {102.f, -20.f}, {490.f, 96.f}), "",
                                Theme::Aligned(Theme::Display, Align::Left, 76.f));
    // Takes off the dark edge that `AddHudLabel` gives its text.
    info.nameText->outlineWidth = 0.f;
    info.starImage = AddPicture(block, "Stars", At(Align::BottomLeft, {0.f, 0.f}, {170.f, 34.f}));
    info.starSprites = StarBadges(2);
    info.typeText = AddLabel(block, "Type", At(Align::BottomLeft, {186.f, 0.f}, {250.f, 32.f}), "",
                             Theme::Aligned(Theme::Caption, Align::Left));
    return info;
}

UIVehicleStats& BuildBikeStats(Parent parent) {
    UIAnim& sheet = AddSheet(parent, "BikeStats");
    auto& stats = sheet.object().AddComponent<UIVehicleStats>();
    // The name block ends at 128 + 150 = 278 below the top and this panel starts at 292, so 14
    // remain between the two sheets when both show.
    Image& panel = AddPanel(sheet, "Panel", At(Align::TopLeft, {Theme::Margin, -292.f}, {ColumnWidth, 376.f}));
    stats.topSpeed = AddStatBar(panel, 0);
    stats.acceleration = AddStatBar(panel, 1);
    stats.brake = AddStatBar(panel, 2);
    stats.nitro = AddStatBar(panel, 3);
    AddImage(panel, "Rule", Band(Align::Top, 2.f, -241.f, 26.f), Theme::Hairline);
    stats.displacement = AddFigure(panel, 0, 0);
    stats.engine = AddFigure(panel, 1, 0);
    stats.power = AddFigure(panel, 0, 1);
    stats.weight = AddFigure(panel, 1, 1);
    return stats;
}

UIAnim& BuildUpgradePanel(Parent parent) {
    UIAnim& sheet = AddSheet(parent, "Upgrades");
    auto& listener = sheet.object().AddComponent<UpgradeListener>();
    AddUpgradeSummary(sheet, listener);

    // Keeps `ActionsWidth` free at the right, so the cards share only the width that is left, with
    // gaps of 16.
    RectTransform& room = AddRect(sheet, "Room", Stretched({Theme::Margin, 24.f, ActionsWidth, 0.f}));
    StackLayout& row = AddRow(room, "Lines", Band(Align::Bottom, 250.f), 16.f);
    // The braces are evaluated from left to right, so the cards stand in the row in the same order
    // as in the list.
    listener.upgradesItems = {
        AddUpgradeCard(row, "UpgradeTopSpeed", "speed"), AddUpgradeCard(row, "UpgradeAcceleration", "fast_forward"),
        AddUpgradeCard(row, "UpgradeBrake", "album"), AddUpgradeCard(row, "UpgradeNitro", Theme::Icons::Nitro)};
    return sheet;
}

}  // namespace Content
