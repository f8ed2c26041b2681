#include "content/screens/RideSettings.h"

#include "content/screens/hud/Parts.h"
#include "core/ui/PopupOptions.h"
#include "engine/host/App.h"
#include "garage/PopupSettings.h"
#include "hud/dashboard/UISliderPercent.h"

namespace Content {
namespace {

/// Canvas units by which the title and the close button sit lower than on other popups. The dialogs that open over
/// this one, the options and the privacy form, reach 60 units below its top edge: this low, the title lies wholly
/// under them, dimmed with the rest, instead of showing its upper half above their edge.
constexpr float HeaderDrop = 28.f;

void Lower(RectTransform& rect, float by) {
    rect.setAnchoredPosition(rect.anchoredPosition() - Vec2{0.f, by});
}

Slider& AddPercentSlider(Parent parent, std::string name, const Place& place, float min, float max) {
    Slider& slider = AddSlider(parent, std::move(name), place, min, max);
    slider.object().AddComponent<UISliderPercent>().valueText =
        AddLabel(slider, "Percent", At(Align::Right, {112.f, 0.f}, {104.f, 50.f}), "",
                 Theme::Aligned(Theme::Number, Align::Right, 32.f));
    return slider;
}

void AddSteering(Parent body, PopupSettings& settings) {
    Image& panel = AddPanel(body, "Steering", Band(Align::Top, 280.f), Theme::Well);
    const TextStyle heading = Theme::Aligned(Theme::Caption, Align::Left);
    AddLabel(panel, "Title", At(Align::TopLeft, {34.f, -34.f}, {220.f, 88.f}),
             App::isMobile() ? "STEERING" : "MORE KEYS", heading, Theme::Muted);
    const Place choices = At(Align::TopRight, {-34.f, -34.f}, {620.f, 88.f});
    StackLayout& row = AddRow(panel, "Choices", choices, Theme::Gap);
    auto& group = row.object().AddComponent<ToggleGroup>();
    settings.toggleTouch = AddTab(row, "Buttons", Sized(300.f, 88.f), group, "BUTTONS", "touch_app");
    settings.toggleGyro = AddTab(row, "Tilt", Sized(300.f, 88.f), group, "TILT", "screen_rotation");
    if (!App::isMobile()) {
        row.object().SetActive(false);
        AddKeyTable(panel, choices, {{"Arrows", "ride"}, {"G", "bail out"}, {"Q", "headlight"}, {"Drag", "look round"}},
                    2);
    }

    AddLabel(panel, "Title", At(Align::BottomLeft, {34.f, 34.f}, {220.f, 88.f}), "SENSITIVITY", heading, Theme::Muted);
    const Place slider = At(Align::BottomRight, {-150.f, 34.f}, {490.f, 88.f});
    settings.sliderTouch = AddPercentSlider(panel, "ButtonSensitivity", slider, 1.f, 6.f);
    settings.sliderGyro = AddPercentSlider(panel, "TiltSensitivity", slider, 0.5f, 3.f);
}

}  // namespace

UIAnim& AddRideSettings(Parent parent) {
    const PopupFrame popup = AddPopup(parent, "PopupSettings", "SETTINGS", {1720.f, 860.f});
    Lower(popup.title.rectTransform(), HeaderDrop);
    auto& settings = popup.root.AddComponent<PopupSettings>();
    AddMapLegend(popup.body, Stretched({980.f, 0.f, 0.f, 0.f}));
    RectTransform& left = AddRect(popup.body, "Controls", Stretched({0.f, 0.f, 680.f, 0.f}));
    AddSteering(left, settings);
    AddButtonLegend(left, Band(Align::Top, 156.f, -300.f));

    StackLayout& ways = AddRow(left, "Ways", Band(Align::Bottom, 100.f, 110.f), 30.f);
    AddButton(ways, "Options", Sized(455.f, 100.f), "SOUND & GRAPHICS", ButtonKind::Secondary, "tune")
        .onClick.Subscribe(settings, [] { PopupOptions::Show(); });
    settings.garage =
        AddButton(ways, "ToGarage", Sized(455.f, 100.f), "GARAGE", ButtonKind::Primary, Theme::Icons::Garage);

    // The options end 65 canvas units above this popup's bottom edge and the privacy form 121: the captions of the
    // privacy links stand between the two, so that neither edge runs through their letters.
    StackLayout& privacy = AddRow(left, "Privacy", Band(Align::Bottom, 88.f, 8.f), 30.f);
    settings.openPrivacyPolicyButton =
        AddButton(privacy, "Policy", Sized(455.f, 88.f), "PRIVACY POLICY", ButtonKind::Quiet);
    settings.showPrivacyPolicyButton =
        AddButton(privacy, "Consent", Sized(455.f, 88.f), "PRIVACY OPTIONS", ButtonKind::Quiet);

    Button& close = AddCloseButton(popup);
    Lower(close.rectTransform(), HeaderDrop);
    close.onClick.Subscribe(settings, [anim = Ref(popup.anim)] { anim->Hide(); });
    return popup.anim;
}

}  // namespace Content
