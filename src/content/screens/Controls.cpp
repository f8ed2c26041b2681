// The widgets of Widgets.h that the player works.

#include "content/screens/Widgets.h"
#include "core/audio/SoundManager.h"

namespace Content {
namespace {

constexpr float ButtonRadius = 14.f;
constexpr float TrackHeight = 14.f;
// The knob's diameter. In a switch's well, 56 high, it leaves (56 - 44) / 2 = 6 units above and
// below, the same 6 by which the switch insets it from the end.
constexpr float KnobSize = 44.f;

// The face is the button's surface; the ink colours its caption and icon.
struct ButtonLook {
    Color face;
    Color ink;
};

ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return {Color::Hex(0xFF8A24), Theme::Ink};
        case ButtonKind::Secondary: return {Color::Hex(0x3C4A6E, 0.96f), Theme::Ink};
        case ButtonKind::Cash: return {Color::Hex(0xFFD34D), Color::Hex(0x2B1B00)};
        case ButtonKind::Video: return {Color::Hex(0x35C75A), Theme::Ink};
        case ButtonKind::Danger: return {Theme::Bad, Theme::Ink};
        case ButtonKind::Quiet: break;
    }
    // Quiet ends here. Its clear face has no alpha, so PaintFace gives it no visible rim either,
    // and only the muted caption shows.
    return {Colors::Clear, Theme::Muted};
}

// Expects the face's final colour, as both the gradient's correction and the rim are derived from
// it.
void PaintFace(Image& face, Color color) {
    face.color = color;
    face.gradient = Theme::Sheen(0.76f);
    // Warm colours turn muddy when they only darken.
    if (color.r > color.b) face.gradient.keys.front().color.r = 0.92f;
    face.borderWidth = 2.f;
    // The rim fades with the face: at an alpha of 0.96 it gets 0.22 * 0.96 = 0.21, and on a clear
    // face 0.
    face.borderColor = Colors::White.WithAlpha(0.22f * color.a);
}

/// A shadow lifts white letters off a bright face.
void Emboss(Text& label, const ButtonLook& look) {
    if (look.ink == Theme::Ink) label.shadowColor = Theme::Night.WithAlpha(0.3f);
}

// Turns an image into a control that takes presses on the image's whole area. The feedback keeps
// the pointer to the sound's name and not a copy of the text, so pass a literal or a name that
// outlives the control.
template <class T>
T& MakeControl(Image& face, const char* sound = "sfx_click") {
    face.takesPointers = true;
    auto& control = face.object().AddComponent<T>();
    control.feedback = [sound] { SoundManager::Play(sound); };
    return control;
}

/// An icon and a label, centred together; the label shrinks when the two would not fit.
class IconLabelRow : public LayoutGroup {
public:
    Ref<RectTransform> icon;
    Ref<Text> label;

    // Across, the icon with its gap plus the label's natural width; upwards, the icon's height
    // alone, so a taller label does not count.
    float PreferredSize(int axis) const override {
        return axis == 0 ? IconRoom() + label->preferredWidth() : icon->size().y;
    }

    void Apply(int axis) override {
        // Across, the pair takes its natural width or, if that is too much, the width there is.
        // With a 40 unit icon and a pair that wants 300 where 240 are free, the icon and gap keep
        // 48.8 and the label gets 191.2, into which it shrinks. Upwards, the label gets the full
        // height and the icon is centred by its own.
        const float length = axis == 0 ? std::min(PreferredSize(0), InnerSize(0)) : InnerSize(1);
        const float start = AlignedOffset(axis, length);
        const float iconRoom = axis == 0 ? IconRoom() : 0.f;
        const float iconLength = icon->size()[axis];
        PlaceChild(*icon, axis, axis == 0 ? start : AlignedOffset(1, iconLength), iconLength);
        PlaceChild(label->rectTransform(), axis, start + iconRoom, length - iconRoom);
    }

private:
    // The gap is 0.22 of the icon's width. Without a text it is dropped, or a lone icon would sit
    // left of the centre.
    float IconRoom() const { return icon->size().x * (label->text().empty() ? 1.f : 1.22f); }
};

// Returns the label in either case, whether it lies directly on the face or in a row beside an
// icon.
Text& AddCaption(Image& face, std::string_view text, std::string icon, float size, Color ink) {
    const Place inside = Stretched({22.f, 0.f, 22.f, 0.f});
    const TextStyle style = Theme::Resized(Theme::Heading, size);
    if (icon.empty()) return AddLabel(face, "Label", inside, text, style, ink);

    auto& row = AddRect(face, "Caption", inside).object().AddComponent<IconLabelRow>();
    row.icon = AddIcon(row, "Icon", Sized(size * 1.25f, size * 1.25f), std::move(icon), ink).rectTransform();
    row.label = AddLabel(row, "Label", inside, text, style, ink);
    // The icon's position depends on the label's width, so a changed text must lay the row out
    // again; otherwise the icon would stay where the old text had put it.
    row.label->onLayoutDirty.Subscribe(row, [&row] { Layout::MarkDirty(row.rectTransform()); });
    return *row.label;
}

// Two fifths of the button's height, kept between 26 and 56: a height of 96 gives 38.4, and one of
// 50 would give 20 and gets 26. A face that has no height yet falls back to the heading's size.
float CaptionSize(const Image& face) {
    const float height = face.rectTransform().size().y;
    return height > 0.f ? Clamp(height * 0.4f, 26.f, 56.f) : Theme::Heading.size;
}

Image& AddKnob(Parent parent, const Place& place, Color color = Theme::Ink) {
    Image& knob = AddImage(parent, "Knob", place, color, Image::Round);
    knob.gradient = Theme::Sheen(0.85f);
    return knob;
}

Image& AddWell(Parent parent, std::string name, const Place& place, float radius) {
    Image& well = AddImage(parent, std::move(name), place, Theme::Well, radius);
    well.borderWidth = 2.f;
    well.borderColor = Theme::Hairline;
    return well;
}

// The last step for every toggle here. The lit part is hidden by hand first, so that a toggle
// finished as off starts unlit even though its state never changed. The state is then set without
// telling subscribers.
Toggle& Finish(Toggle& toggle, const Component& whenOn, bool on) {
    toggle.shownWhenOn = whenOn.object();
    whenOn.object().SetActive(false);
    toggle.SetWithoutNotify(on);
    return toggle;
}

// The pattern for one entry of a dropdown's list. Its width is 0 because the list's column
// stretches its items across; only the height of 88 counts.
void BuildListItem(SceneObject& item) {
    item.AddComponent<RectTransform>().setPlace(Sized(0.f, 88.f));
    auto& face = item.AddComponent<Image>();
    face.color = Theme::Card;
    face.cornerRadius = 10.f;
    MakeControl<Button>(face);
    AddLabel(face, "Label", Stretched({20.f, 0.f, 20.f, 0.f}), "", Theme::Aligned(Theme::Label, Align::Left));
}

}  // namespace

Button& MakeButton(Image& face) {
    auto& button = MakeControl<Button>(face);
    button.pressedScale = 0.95f;
    return button;
}

Button& AddButton(Parent parent, std::string name, const Place& place, std::string_view label, ButtonKind kind,
                  std::string icon) {
    const ButtonLook look = LookOf(kind);
    // The image must have its place before CaptionSize reads its height. Its colour is left empty
    // here, as PaintFace sets it.
    Image& face = AddImage(parent, std::move(name), place, {}, ButtonRadius);
    face.skew = Theme::Slant;
    PaintFace(face, look.face);
    if (kind == ButtonKind::Video && icon.empty()) icon = Theme::Icons::Video;
    // At a height of 88 the caption is 35.2, and on a quiet button 35.2 * 0.85 = 29.9.
    const float size = CaptionSize(face) * (kind == ButtonKind::Quiet ? 0.85f : 1.f);
    Emboss(AddCaption(face, label, std::move(icon), size, look.ink), look);
    return MakeButton(face);
}

Button& AddIconButton(Parent parent, std::string name, const Place& place, std::string icon, ButtonKind kind) {
    const ButtonLook look = LookOf(kind);
    Image& face = AddImage(parent, std::move(name), place, {}, Image::Round);
    PaintFace(face, look.face);
    // The anchors leave 22 per cent free on each side, so the icon scales with the button: 49.3
    // units on one of 88.
    AddIcon(face, "Icon", {.anchorMin = Vec2{0.22f}, .anchorMax = Vec2{0.78f}, .sizeDelta = {}}, std::move(icon),
            look.ink);
    return MakeButton(face);
}

Toggle& AddSwitch(Parent parent, std::string name, const Place& place, std::string_view label, bool on) {
    // The clear image spans the whole row, so a press on the label works the switch too.
    auto& toggle = MakeControl<Toggle>(AddImage(parent, std::move(name), place, Colors::Clear));
    AddLabel(toggle, "Label", Stretched({0.f, 0.f, 124.f, 0.f}), label, Theme::Aligned(Theme::Label, Align::Left));
    // Off and On are two complete pictures in the same spot, and the toggle shows one of them at a
    // time. The label's right margin of 124 is their width of 104 and a gap of 20.
    Image& off = AddWell(toggle, "Off", At(Align::Right, {}, {104.f, 56.f}), Image::Round);
    AddKnob(off, At(Align::Left, {6.f, 0.f}, Vec2{KnobSize}), Theme::Muted);
    Image& lit = AddImage(toggle, "On", At(Align::Right, {}, {104.f, 56.f}), {}, Image::Round);
    PaintFace(lit, LookOf(ButtonKind::Primary).face);
    AddKnob(lit, At(Align::Right, {-6.f, 0.f}, Vec2{KnobSize}));
    toggle.shownWhenOff = off.object();
    return Finish(toggle, lit, on);
}

Toggle& AddCheckBox(Parent parent, std::string name, const Place& place, std::string_view label, bool on) {
    auto& toggle = MakeControl<Toggle>(AddImage(parent, std::move(name), place, Colors::Clear));
    AddLabel(toggle, "Label", Stretched({74.f, 0.f, 0.f, 0.f}), label, Theme::Aligned(Theme::Label, Align::Left));
    Image& box = AddWell(toggle, "Box", At(Align::Left, {}, {54.f, 54.f}), 12.f);
    box.borderColor = Theme::Muted.WithAlpha(0.6f);
    // The tick is a child of the box, so the empty box stays in view when the toggle is off and
    // needs no picture of its own for that state.
    Image& tick = AddImage(box, "On", Stretched(), {}, 12.f);
    PaintFace(tick, LookOf(ButtonKind::Primary).face);
    AddIcon(tick, "Tick", Stretched(5.f), Theme::Icons::Check);
    return Finish(toggle, tick, on);
}

Toggle& AddTab(Parent parent, std::string name, const Place& place, ToggleGroup& group, std::string_view label,
               std::string icon) {
    Image& face = AddImage(parent, std::move(name), place, Theme::Card, ButtonRadius);
    face.borderWidth = 2.f;
    face.borderColor = Theme::Hairline;
    // Added before the caption, so that the caption lies over the lit face as well as the plain
    // one.
    Image& lit = AddImage(face, "On", Stretched(), {}, ButtonRadius);
    PaintFace(lit, LookOf(ButtonKind::Primary).face);
    face.skew = lit.skew = Theme::Slant;
    AddCaption(face, label, std::move(icon), label.empty() ? 42.f : 30.f, Theme::Ink);

    auto& tab = MakeControl<Toggle>(face, "sfx_tab_change");
    tab.pressedScale = 0.96f;
    tab.JoinGroup(group);
    // Each tab starts off, so building a row of them selects none.
    return Finish(tab, lit, false);
}

Slider& AddSlider(Parent parent, std::string name, const Place& place, float min, float max) {
    auto& slider = MakeControl<Slider>(AddImage(parent, std::move(name), place, Colors::Clear));
    // Half a knob is left free at each end: at the minimum and the maximum the knob's centre
    // stands on the track's end and its edge stays inside the control.
    Image& track = AddWell(slider, "Track", Band(Align::Center, TrackHeight, 0.f, KnobSize * 0.5f), Image::Round);
    slider.fill = AddImage(track, "Fill", Stretched(), Theme::Accent, Image::Round);
    slider.handle = AddKnob(track, Centered(Vec2{KnobSize})).rectTransform();
    slider.minValue = min;
    slider.maxValue = max;
    // Set after the range, so that a slider from 1 to 6 starts at 1, and silently, as the player
    // has not moved it.
    slider.SetWithoutNotify(min);
    return slider;
}

// Returns the fill and not the track, since the fill is what shows the amount. The track is its
// parent.
Image& AddBar(Parent parent, std::string name, const Place& place, Color color) {
    Image& track = AddImage(parent, std::move(name), place, Theme::Well, 6.f);
    Image& fill = AddImage(track, "Fill", Stretched(), color, 6.f);
    fill.gradient = Theme::Sheen(0.78f);
    track.skew = fill.skew = Theme::Slant;
    return fill;
}

Slider& AddProgressBar(Parent parent, std::string name, const Place& place, Color color) {
    Image& fill = AddBar(parent, std::move(name), place, color);
    // The slider goes on the track, which is reached through the fill. It is not made by
    // MakeControl, so it gets no click sound and its image is not set to take presses.
    auto& slider = fill.object().parent()->AddComponent<Slider>();
    slider.fill = fill;
    // A white tint changes nothing, so the bar keeps its colours while the slider is disabled.
    slider.colors.disabled = Colors::White;
    slider.SetWithoutNotify(0.f);
    return slider;
}

TextInput& AddTextInput(Parent parent, std::string name, const Place& place, std::string_view placeholder) {
    auto& input = MakeControl<TextInput>(AddWell(parent, std::move(name), place, ButtonRadius));
    const Place inside = Stretched({24.f, 0.f, 24.f, 0.f});
    input.label = AddLabel(input, "Text", inside, "", Theme::Aligned(Theme::Label, Align::Left));
    // Typed text is shown as it stands; with rich text on, a typed tag could be read as markup.
    input.label->style.rich = false;
    input.placeholder = AddLabel(input, "Placeholder", inside, placeholder,
                                 {.font = Font::Italic, .size = 30.f, .align = Align::Left}, Theme::Muted);
    return input;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Place& place, std::vector<std::string> options) {
    auto& dropdown = MakeControl<Dropdown>(AddPanel(parent, std::move(name), place, Theme::Card));
    dropdown.tintTarget = dropdown.GetComponent<Image>();
    dropdown.options = std::move(options);
    dropdown.caption =
        AddLabel(dropdown, "Label", Stretched({24.f, 0.f, 72.f, 0.f}), "", Theme::Aligned(Theme::Label, Align::Left));
    AddIcon(dropdown, "Arrow", At(Align::Right, {-16.f, 0.f}, {48.f, 48.f}), "expand_more", Theme::Muted);

    RectTransform& list = AddRect(dropdown, "List");
    // Order 40 lifts the open list over popups and notices, whichever canvas the dropdown itself
    // is on.
    MakeCanvas(list.object(), Theme::Order::OpenList);
    // A press anywhere else reaches the dropdown through this, which closes it.
    AddImage(list, "Outside", Stretched(-4000.f), Colors::Clear).takesPointers = true;
    // Hangs from the dropdown's bottom edge, 6 units below it, and grows downwards with its
    // entries. It comes after the outside area, so that it lies on top and gets its own presses.
    StackLayout& items =
        FitHeight(AddColumn(list, "Items", {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, -6.f}, {}}, 4.f));
    items.padding = Padding::All(8.f);
    items.stretchAcross = true;
    auto& sheet = items.object().AddComponent<Image>();
    sheet.color = Theme::Night;
    sheet.cornerRadius = ButtonRadius;
    list.object().SetActive(false);

    dropdown.list = list.object();
    dropdown.itemParent = items.transform();
    dropdown.itemTemplate = Template("Item", BuildListItem);
    // Last, as selecting the first option needs the options and the caption in place.
    dropdown.setValue(0);
    return dropdown;
}

}  // namespace Content
