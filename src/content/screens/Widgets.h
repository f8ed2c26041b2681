#pragma once

// The themed widgets. Each function adds a child to `parent` and returns the component that the game talks to. Places,
// rows, columns and plain images come from engine/ui/Builder.h:
//
//     Image& panel = AddPanel(screen, "Stats", At(Align::TopRight, {-36, -36}, {520, 300}));
//     AddLabel(panel, "Title", Band(Align::Top, 80), "TOP SPEED", Theme::Heading);
//     Button& buy = AddButton(panel, "Buy", At(Align::Bottom, {0, 24}, {360, 96}), "BUY", ButtonKind::Cash, "paid");

#include <string>
#include <vector>

#include "content/screens/Theme.h"
#include "engine/ui/Ui.h"

namespace Base::UI {
class UIAnim;
}

namespace Content {

/// A child that is a canvas and adapts to the window's shape. Orders are in `Theme::Order`.
Canvas& AddScreenCanvas(Parent parent, std::string name, int sortingOrder);
/// The whole parent, less the strip that the banner takes while there is one.
RectTransform& AddBannerSafeArea(Parent parent);
/// Fades the object in and out. It starts hidden, and must fill its parent or be centred in it.
UIAnim& AddFade(Parent object);
/// Fades `part` out while `popup`, or any other popup that it gives way to, shows, and back in once none does: the
/// popup's panel would cover some of its buttons and leave the rest peeking out beside its edge, as if they could
/// still be pressed.
void GiveWayTo(UIAnim& popup, Parent part);

// Surfaces

/// A rounded panel with a hairline edge. It stops pointers.
Image& AddPanel(Parent parent, std::string name, const Place& place, Color color = Theme::Glass);
/// A plate that leans with the italics, for tags and read-outs. It lets pointers through.
Image& AddPlate(Parent parent, std::string name, const Place& place, Color color = Theme::Glass);
/// A soft blot of colour: a shadow or a glow for what is added next.
Image& AddGlow(Parent parent, const Place& place, Color color, float softness = 60.f, float radius = Image::Round);
/// Covers its parent, darkens it and stops pointers.
Image& AddBlocker(Parent parent, Color color = Theme::Dim);

// Text and pictures

Text& AddLabel(Parent parent, std::string name, const Place& place, std::string_view text,
               const TextStyle& style = Theme::Label, Color color = Theme::Ink);
/// A label with a dark edge and a shadow, which reads over the bare scene.
Text& AddHudLabel(Parent parent, std::string name, const Place& place, std::string_view text,
                  const TextStyle& style = Theme::Heading, Color color = Theme::Ink);
/// An icon of the icon font; a sprite given to it later takes its place.
Image& AddIcon(Parent parent, std::string name, const Place& place, std::string icon, Color color = Theme::Ink);
/// A sprite in its own proportions; blank until it has one.
Image& AddPicture(Parent parent, std::string name, const Place& place, std::shared_ptr<Sprite> sprite = {});
/// An icon and a number side by side, centred in `place`, as for a price. Returns the number.
Text& AddAmount(Parent parent, std::string name, const Place& place, std::string_view text,
                std::string icon = Theme::Icons::Cash, Color color = Theme::Gold, float size = 44.f);

// Controls

enum class ButtonKind {
    Primary,    ///< orange: the way on
    Secondary,  ///< slate
    Cash,       ///< gold: costs or pays money
    Video,      ///< green: watch an ad; has the video icon unless given another
    Danger,     ///< red
    Quiet,      ///< text alone, as for "No thanks"
};

/// `icon` stands before the label and stays when the game changes that.
Button& AddButton(Parent parent, std::string name, const Place& place, std::string_view label,
                  ButtonKind kind = ButtonKind::Primary, std::string icon = {});
/// A round button; its `Image` child "Icon" is the icon.
Button& AddIconButton(Parent parent, std::string name, const Place& place, std::string icon,
                      ButtonKind kind = ButtonKind::Secondary);
/// Makes a button of any image, such as a card, with the theme's press and click.
Button& MakeButton(Image& face);
/// The first text of a button, a tab or any other widget.
Text& LabelOf(Parent widget);

/// An on-off switch at the right of `place`, with `label` at the left. All of it can be tapped.
Toggle& AddSwitch(Parent parent, std::string name, const Place& place, std::string_view label, bool on = false);
/// A check box at the left of `place`, with `label` after it.
Toggle& AddCheckBox(Parent parent, std::string name, const Place& place, std::string_view label, bool on = false);
/// One of a group of tabs or choices: orange while on. Either the label or the icon may be empty.
Toggle& AddTab(Parent parent, std::string name, const Place& place, ToggleGroup& group, std::string_view label,
               std::string icon = {});
Slider& AddSlider(Parent parent, std::string name, const Place& place, float min = 0.f, float max = 1.f);
/// A track with a fill. Returns the fill, whose parent is the track.
Image& AddBar(Parent parent, std::string name, const Place& place, Color color = Theme::Accent);
/// The same bar, for code that wants a slider.
Slider& AddProgressBar(Parent parent, std::string name, const Place& place, Color color = Theme::Accent);
TextInput& AddTextInput(Parent parent, std::string name, const Place& place, std::string_view placeholder);
Dropdown& AddDropdown(Parent parent, std::string name, const Place& place, std::vector<std::string> options);

// Containers

/// A row of equal cells; its `content` carries the `GridLayout` and has x = 0 at the first cell.
ScrollView& AddScrollCells(Parent parent, std::string name, const Place& place, Vec2 cellSize,
                           float spacing = Theme::Gap);

/// The parts of a popup.
struct PopupFrame {
    SceneObject& root;  ///< fills the parent; the popup's own component goes here
    UIAnim& anim;       ///< on the root: a popup that fades, and starts hidden
    Image& blocker;
    Image& panel;
    Text& title;
    RectTransform& body;  ///< the panel below the title, inside its margins: 80 narrower and 170 lower than the panel
};

PopupFrame AddPopup(Parent parent, std::string name, std::string_view title, Vec2 size);
/// A cross in the popup's corner, bound to nothing.
Button& AddCloseButton(const PopupFrame& popup);

}  // namespace Content
