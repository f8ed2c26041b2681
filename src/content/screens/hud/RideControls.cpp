#include "bike/input/PlayerMobileControlInput.h"
#include "content/screens/hud/Parts.h"
#include "core/ui/UIAnim.h"
#include "engine/host/App.h"
#include "engine/ui/ScreenCover.h"
#include "gameplay/run/PlayerVehicleStats.h"
#include "hud/boosters/UIBoosterButton.h"
#include "hud/popups/PopupCrashedUp.h"

namespace Content {
namespace {

constexpr float ClickSize = 88.f;
constexpr float StuntSize = 128.f;
constexpr float NitroSize = 140.f;
constexpr float SteerSize = 200.f;
constexpr float ThumbSlack = 10.f;  ///< canvas units around a control that still press it

/// The dark glass turns orange under a finger.
constexpr StateColors HeldColors{.normal = Theme::Glass.WithAlpha(0.6f),
                                 .hovered = {1.5f, 1.5f, 1.5f, 1.2f},
                                 .pressed = Theme::Accent.WithAlpha(0.9f)};

Button& Light(Button& button, Image& face) {
    // The edge is an image of its own, so that it stays light.
    Image& edge = AddImage(face, "Edge", Stretched(), Colors::White.WithAlpha(0.35f), face.cornerRadius);
    edge.thickness = 2.5f;
    button.tintTarget = face;
    button.colors = HeldColors;
    button.pressedScale = 0.94f;
    return button;
}

struct ClickButton {
    const char* name;
    const char* icon;
    const char* meaning;
    Ref<Button> PlayerMobileControlInput::* slot;
};

constexpr ClickButton ClickButtons[] = {
    {"Teleport", "pin_drop", "Back to the road", &PlayerMobileControlInput::teleport},
    {"ResetBike", "restart_alt", "Get back on", &PlayerMobileControlInput::buttonResetBike},
    {"HeadLight", "highlight", "Headlight", &PlayerMobileControlInput::headLightButton},
    {"ChangeCamera", "videocam", "Camera", &PlayerMobileControlInput::changeCameraButton},
};

Button& AddClickButton(Parent row, std::string name, std::string icon) {
    Image& face = AddImage(row, std::move(name), Sized(ClickSize, ClickSize), {}, Image::Round);
    AddIcon(face, "Icon", Stretched(21.f), std::move(icon));
    return Light(MakeButton(face), face);
}

void AddClickButtons(Parent parent, PlayerMobileControlInput& holder, UIAnim& settings) {
    StackLayout& row = AddRow(parent, "ClickButtons", At(Align::TopRight, {-Theme::Margin, -124.f}, {500.f, ClickSize}),
                              15.f, Align::Right);
    // They stay up while riding, as the pads do; the row is just as wide as its buttons.
    row.object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
    for (const ClickButton& each : ClickButtons) holder.*each.slot = AddClickButton(row, each.name, each.icon);
    AddClickButton(row, "Settings", Theme::Icons::Settings).onClick.Subscribe(&settings, &UIAnim::SetShow);
}

/// Looks pressed only when it is told to, so that it goes dark as a finger slides off.
class SlidePad : public Button {
    void OnPointerDown(const Pointer&) override {}
};

/// A silent control, a little larger than it looks. Without a caption the icon fills it.
template <class Pad>
Button& AddPad(Parent layout, std::string name, const Place& place, std::string icon, std::string_view caption) {
    Image& face = AddImage(layout, std::move(name), place, {}, Image::Round);
    AddImage(face, "Reach", Stretched(-ThumbSlack), Colors::Clear).takesPointers = true;
    face.object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
    const float width = place.sizeDelta.x;
    if (width != place.sizeDelta.y) face.cornerRadius = 44.f;
    if (caption.empty()) {
        AddIcon(face, "Icon", Stretched(width * 0.14f), std::move(icon));
    } else {
        AddIcon(face, "Icon", Centered(Vec2{width * 0.46f}, {0.f, width * 0.11f}), std::move(icon));
        AddLabel(face, "Caption", Centered({width * 0.9f, 34.f}, {0.f, -width * 0.21f}), caption,
                 Theme::Resized(Theme::Heading, std::max(width * 0.15f, Theme::SmallestText)));
    }
    return Light(face.object().AddComponent<Pad>(), face);
}

UIControllerButton& AddControl(Parent layout, std::string name, const Place& place, std::string icon,
                               std::string_view caption = {}) {
    return AddPad<SlidePad>(layout, std::move(name), place, std::move(icon), caption)
        .object()
        .AddComponent<UIControllerButton>();
}

UIBoosterButton& AddNitroButton(Parent layout, const Place& place) {
    Button& pad = AddPad<Button>(layout, "Nitro", place, Theme::Icons::Nitro, "NITRO");
    pad.colors.pressed = Theme::Nitro;
    pad.transform().Find("Edge")->object().GetComponent<Image>()->color = Theme::Nitro;
    auto& nitro = pad.object().AddComponent<UIBoosterButton>();
    nitro.playerStats = PlayerVehicleStats::Shared();
    nitro.iconImage = pad.transform().Find("Icon")->object().GetComponent<Image>();
    nitro.iconImage->color = Theme::Gem;
    nitro.normalSprite = IconSprite(Theme::Icons::Nitro);
    nitro.activeSprite = IconSprite("local_fire_department");
    nitro.processImage = AddImage(pad, "Energy", Stretched(-3.f), Theme::Gem, Image::Round);
    nitro.processImage->thickness = 13.f;
    nitro.processImage->fillMode = FillMode::Clockwise;

    const TextStyle count = Theme::Resized(Theme::Heading, 28.f);
    Image& stock = AddImage(pad, "Stock", At(Align::TopRight, {6.f, 6.f}, {50.f, 50.f}), Theme::Nitro, Image::Round);
    nitro.ownerGroup = stock.object();
    nitro.ownerContent = AddLabel(stock, "Count", Stretched(6.f), "", count, Theme::Night);
    Image& offer = AddImage(pad, "Offer", At(Align::TopRight, {16.f, 14.f}, {96.f, 44.f}), Theme::Good, Image::Round);
    AddIcon(offer, "Icon", At(Align::Left, {11.f, 0.f}, {30.f, 30.f}), Theme::Icons::Video, Theme::Night);
    nitro.buttonGetByAds = offer.object().AddComponent<Button>();
    nitro.buttonGetByAdsContent = AddLabel(offer, "Count", Stretched({40.f, 0.f, 10.f, 0.f}), "", count, Theme::Night);
    return nitro;
}

Place LeftThumb(Vec2 offset, Vec2 size) {
    return At(Align::BottomLeft, offset + Vec2{Theme::Margin + 16.f, 28.f}, size);
}

Place RightThumb(Vec2 offset, Vec2 size) {
    return At(Align::BottomRight, (offset + Vec2{Theme::Margin + 16.f, 28.f}) * Vec2{-1.f, 1.f}, size);
}

/// What both layouts have. The last two are where the right thumb finds the wheelie and the stoppie.
void AddSharedControls(UIMobileController& layout, Vec2 wheelieAt, Vec2 stoppieAt) {
    const Vec2 stunt{StuntSize};
    layout.gasButton = AddControl(layout, "Gas", RightThumb({}, {190.f, 260.f}), "keyboard_double_arrow_up", "GAS");
    layout.NOSButton = AddNitroButton(layout, RightThumb({25.f, 288.f}, Vec2{NitroSize}));
    layout.wheelieButton = AddControl(layout, "Wheelie", RightThumb(wheelieAt, stunt), "trending_up", "WHEELIE");
    layout.stoppieButton = AddControl(layout, "Stoppie", RightThumb(stoppieAt, stunt), "trending_down", "STOPPIE");
    layout.jumpButton = AddControl(layout, "Jump", LeftThumb({36.f, 250.f}, stunt), "upgrade", "JUMP");
    layout.ragdollButton = AddControl(layout, "Ragdoll", LeftThumb({196.f, 250.f}, stunt), "sports_gymnastics", "BAIL");
    layout.jumpButton->triggerButton = layout.ragdollButton->triggerButton = true;
}

UIMobileController& AddTouchLayout(Parent holder) {
    auto& layout = AddRect(holder, "TouchLayout").object().AddComponent<UIMobileController>();
    AddSharedControls(layout, {216.f, 216.f}, {372.f, 176.f});
    layout.leftButton = AddControl(layout, "Left", LeftThumb({}, Vec2{SteerSize}), "chevron_left");
    layout.rightButton =
        AddControl(layout, "Right", LeftThumb({SteerSize + 24.f, 0.f}, Vec2{SteerSize}), "chevron_right");
    layout.leftButton->skipGravity = layout.rightButton->skipGravity = false;
    layout.reverseButton =
        AddControl(layout, "Brake", RightThumb({214.f, 0.f}, {170.f, 180.f}), "keyboard_double_arrow_down", "BRAKE");
    layout.driftButton = AddControl(layout, "Drift", RightThumb({410.f, 10.f}, Vec2{StuntSize}), "gesture", "DRIFT");
    return layout;
}

UIMobileController& AddTiltLayout(Parent holder) {
    auto& layout = AddRect(holder, "TiltLayout").object().AddComponent<UIMobileControllerGyro>();
    layout.controller = MobileController::Gyro;
    // Gentle around level, where a hand is never quite still.
    layout.gyroCurve = {{0.f, 0.6f}, {0.35f, 1.3f}};
    AddSharedControls(layout, {216.f, 170.f}, {216.f, 14.f});
    layout.reverseButton =
        AddControl(layout, "Brake", LeftThumb({}, {190.f, 220.f}), "keyboard_double_arrow_down", "BRAKE");
    layout.driftButton = AddControl(layout, "Drift", LeftThumb({216.f, 0.f}, Vec2{170.f}), "gesture", "DRIFT");
    return layout;
}

void AddKeyHint(Parent parent) {
    Image& panel = AddImage(parent, "KeyHint", At(Align::BottomLeft, {Theme::Margin, 28.f}, {720.f, 148.f}),
                            Theme::Glass.WithAlpha(0.62f), 16.f);
    // It stays up while riding, as the buttons do on a phone.
    panel.object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
    AddKeyTable(panel, Stretched(12.f),
                {{"W  S", "gas, brake"},
                 {"Space", "drift"},
                 {"F", "nitro"},
                 {"A  D", "steer"},
                 {"Shift", "wheelie"},
                 {"J", "jump"},
                 {"R", "reset"},
                 {"T", "stoppie"},
                 {"C", "camera"}});
}

/// The keys ride the bike, but none of them asks for more nitro.
UIMobileController& AddKeyboardLayout(Parent holder) {
    auto& layout = AddRect(holder, "KeyboardLayout").object().AddComponent<UIMobileController>();
    layout.NOSButton =
        AddNitroButton(layout, At(Align::BottomRight, {-Theme::Margin - DialSize - 16.f, 28.f}, Vec2{NitroSize}));
    AddKeyHint(layout);
    return layout;
}

}  // namespace

void AddKeyTable(Parent parent, const Place& place, std::initializer_list<KeyUse> keys, int columns) {
    auto& grid = AddRect(parent, "Keys", place).object().AddComponent<GridLayout>();
    grid.cellSize = {232.f, 36.f};
    grid.spacing = {0.f, 8.f};
    grid.columns = columns;
    grid.align = Align::Left;
    for (const auto& [key, meaning] : keys) {
        RectTransform& cell = AddRect(grid, "Hint");
        Image& cap = AddImage(cell, "Cap", At(Align::Left, {}, {92.f, 36.f}), Theme::Ink.WithAlpha(0.88f), 8.f);
        AddLabel(cap, "Key", Stretched(4.f), key, Theme::Resized(Theme::Label, Theme::SmallestText), Theme::Night);
        AddLabel(cell, "Meaning", Stretched({101.f, 0.f, 8.f, 0.f}), meaning,
                 Theme::Aligned(Theme::Label, Align::Left, Theme::SmallestText));
    }
}

void AddButtonLegend(Parent parent, const Place& place) {
    StackLayout& row = AddRow(AddPanel(parent, "ButtonLegend", place, Theme::Well), "Row", Stretched(), 10.f);
    for (const ClickButton& each : ClickButtons) {
        RectTransform& cell = AddRect(row, "Entry", Sized(220.f, 100.f));
        AddIcon(cell, "Icon", At(Align::Top, {}, Vec2{52.f}), each.icon);
        AddLabel(cell, "Meaning", Band(Align::Bottom, 36.f), each.meaning, Theme::Resized(Theme::Label, 24.f),
                 Theme::Muted);
    }
}

void AddRideControls(Parent parent, const SituationButtons& situation, UIAnim& settings) {
    auto& holder = AddRect(parent, "RideControls").object().AddComponent<PlayerMobileControlInput>();
    // The settings' panel would cover some of the round buttons and the thumbs' pads and leave the rest peeking out
    // beside it, as if they could still be pressed.
    GiveWayTo(settings, holder);
    holder.RepairBike = situation.repair;
    holder.skipMission = situation.skip;
    AddClickButtons(holder, holder, settings);
    if (App::isMobile()) {
        holder.UIMobileControllers = {AddTouchLayout(holder), AddTiltLayout(holder)};
        // The repair popup stands over the thumbs' pads of a tall screen. While it asks, they give way to it as to the
        // settings, rather than peek out from under it as if they could still be pressed, and leave the rider and his
        // wreck room beside it. It lives in the main scene, which is there before any ride's.
        if (const Ref<PopupCrashedUp> repair = PopupCrashedUp::instance; repair && repair->anim)
            for (const Ref<UIMobileController>& layout : holder.UIMobileControllers) GiveWayTo(*repair->anim, *layout);
    } else {
        holder.UIMobileControllers = {AddKeyboardLayout(holder)};
    }
}

}  // namespace Content
