/*
 * Builds the options popup and the developer panel. The popup's rows share one card layout, and
 * its controls are handed back in a struct without being wired here, apart from the close button.
 * The developer panel keeps its visible content in a child that starts hidden, while the
 * components that drive it sit on the root and switch that child on and off.
 */
#include "content/screens/shell/Shell.h"
#include "core/debug/DebugMode.h"
#include "core/ui/PopupOptions.h"
#include "data/DataManager.h"

namespace Content {
namespace {

constexpr float RowHeight = 108.f;
constexpr float ControlWidth = 520.f;

/// A card with an icon and a name at its left; the control goes at its right.
Image& AddOption(Parent rows, const std::string& label, std::string icon) {
    // The width of 0 is a placeholder: the column that holds the rows stretches them across.
    Image& card = AddImage(rows, label + " row", Sized(0.f, RowHeight), Theme::Card, Theme::Radius);
    AddIcon(card, "Icon", At(Align::Left, {28.f, 0.f}, {52.f, 52.f}), std::move(icon), Theme::Accent);
    AddLabel(card, "Name", At(Align::Left, {100.f, 0.f}, {280.f, 60.f}), label,
             Theme::Aligned(Theme::Heading, Align::Left, 34.f));
    return card;
}

// `fromRight` is the gap between the control's right edge and the card's, so controls in one row
// are spaced by adding widths to it.
Place ControlPlace(float width = ControlWidth, float fromRight = 36.f) {
    return At(Align::Right, {-fromRight, 0.f}, {width, 88.f});
}

void AddVersion(Parent parent) {
    // The clear image gives the button an area larger than the small caption.
    Image& area = AddImage(parent, "Version", At(Align::Bottom, {0.f, -20.f}, {480.f, 88.f}), Colors::Clear);
    auto& info = area.object().AddComponent<VersionInfo>();
    info.button = MakeButton(area);
    info.version = AddLabel(area, "Label", Stretched(), "", Theme::Caption, Theme::Muted);
}

}  // namespace

OptionControls BuildOptions(Parent parent) {
    const PopupFrame popup = AddPopup(parent, "Options", "OPTIONS", {1060.f, 730.f});
    popup.root.AddComponent<PopupOptions>().anim = popup.anim;
    AddCloseButton(popup).onClick.Subscribe(popup.anim, [anim = Ref(popup.anim)] { anim->Hide(); });
    AddVersion(popup.body);

    StackLayout& rows = AddColumn(popup.body, "Rows", Stretched(), 14.f);
    rows.stretchAcross = true;
    Image& sound = AddOption(rows, "SOUND", "volume_up");
    Image& music = AddOption(rows, "MUSIC", "music_note");
    Image& vibration = AddOption(rows, "VIBRATION", "vibration");
    Image& graphics = AddOption(rows, "GRAPHICS", "auto_awesome");
    // The graphics row is packed from the right: AUTO covers 22 to 172 units from the edge, the
    // right arrow 190 to 278, the tier's name 282 to 472 and the left arrow 476 to 564. Changing
    // one width means moving everything to its left.
    return {
        .sound = AddSlider(sound, "SoundVolume", ControlPlace()),
        .music = AddSlider(music, "MusicVolume", ControlPlace()),
        .vibration = AddSwitch(vibration, "VibrationSwitch", ControlPlace(), ""),
        .tier = AddLabel(graphics, "Tier", ControlPlace(190.f, 282.f), "", Theme::Resized(Theme::Heading, 34.f)),
        .lowerTier = AddIconButton(graphics, "LowerGraphics", ControlPlace(88.f, 476.f), "chevron_left"),
        .higherTier = AddIconButton(graphics, "HigherGraphics", ControlPlace(88.f, 190.f), "chevron_right"),
        .automaticTier = AddButton(graphics, "AutoGraphics", ControlPlace(150.f, 22.f), "AUTO", ButtonKind::Secondary),
    };
}

void BuildDeveloperPanel(Parent parent) {
    RectTransform& root = AddRect(parent, "DeveloperPanel");
    StackLayout& content = AddColumn(root, "Content", At(Align::Top, {-380.f, -8.f}, {420.f, 0.f}), 8.f);
    content.padding = Padding::All(12.f);
    content.stretchAcross = true;
    auto& backdrop = FitHeight(content).object().AddComponent<Image>();
    backdrop.color = Theme::Night;
    backdrop.cornerRadius = Theme::Radius;
    // Only the content is hidden. The root stays active, since it carries the listener that shows
    // the content again.
    content.object().SetActive(false);

    const Place row = Sized(0.f, 88.f);
    const auto addSwitch = [&](std::string name, std::string_view label) -> Toggle& {
        Image& card = AddImage(content, std::move(name), row, Theme::Glass, Theme::Radius);
        return AddSwitch(card, card.name(), Stretched({20.f, 0.f, 20.f, 0.f}), label);
    };
    // The handler outlives this function, so it copies `cheat`. It looks the data manager up at
    // each press, not while building, and needs one to exist by then.
    const auto addCheat = [&](std::string name, std::string_view label, std::function<void(DataManager&)> cheat) {
        AddButton(content, std::move(name), row, label, ButtonKind::Secondary).onClick.Subscribe(content, [cheat] {
            cheat(*Scenes::FindComponent<DataManager>());
        });
    };

    auto& panel = root.object().AddComponent<DebugMode>();
    panel.showHideToggle = addSwitch("DeveloperTools", "DEVELOPER");
    panel.slowMotionToggle = addSwitch("SlowMotion", "SLOW MOTION");
    panel.Nitro99 = AddButton(content, "Nitro99", row, "+99 NITRO", ButtonKind::Secondary);
    panel.RepairCar = AddButton(content, "RepairCar", row, "REPAIR BIKE", ButtonKind::Secondary);
    addCheat("AddCurrency", "+10000 CASH", [](DataManager& data) { data.AddCurrency(10'000); });
    addCheat("UnlockAll", "UNLOCK ALL", &DataManager::UnlockAll);
    // This reads the toggle's name, so it has to come after the toggle is assigned.
    panel.ShowHideButtons(panel.showHideToggle->name(), false);

    // The handlers hold a reference of their own to the content object, as they run long after the
    // build is over.
    auto& listener = root.object().AddComponent<DebugModeListenner>();
    listener.debugIsOn.Subscribe(content, [shown = Ref(content.object())] { shown->SetActive(true); });
    listener.debugIsOff.Subscribe(content, [shown = Ref(content.object())] { shown->SetActive(false); });
}

}  // namespace Content
