// Screens, surfaces, text and containers. The controls are in Controls.cpp.

#include "content/screens/Widgets.h"

#include "ads/layout/AdsBannerArea.h"
#include "core/layout/ScreenUtils.h"
#include "core/ui/UIAnim.h"
#include "engine/host/App.h"

namespace Content {
namespace {

constexpr float PopupMargin = 40.f;
constexpr float PopupHeader = 130.f;

/// Fades its object's group out while any of the popups shows.
class GivingWay : public Component {
public:
    // Drops popups that are gone before adding the new one, so the list does not grow with dead
    // references. Each popup reports its changes to the same Follow.
    void Add(UIAnim& popup) {
        std::erase_if(popups, [](const Ref<UIAnim>& each) { return !each; });
        popups.push_back(popup);
        popup.OnAnimStatusChanged.Subscribe(this, [this](UIAnimStatus) { Follow(); });
    }

private:
    void Follow() {
        // A popup counts from the moment it starts to open, so the part fades out along with its
        // arrival. Once it starts to hide it no longer counts, and the part returns while the
        // popup leaves, unless another one is still up.
        const bool isPopupUp = std::ranges::any_of(popups, [](const Ref<UIAnim>& each) {
            return each && (each->status() == UIAnimStatus::IsShowing || each->status() == UIAnimStatus::IsShow);
        });
        const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
        // A fade still running is stopped first; otherwise, when a popup reopens within 0.2
        // seconds, two fades would pull the group in opposite directions. The group must exist,
        // which GiveWayTo sees to.
        Tween::KillByTarget(*group);
        // Runs on real time, so the part also fades while the game's clock stands still.
        UiTween::Fade(group, isPopupUp ? 0.f : 1.f, 0.2f).SetClock(Clock::Real);
    }

    std::vector<Ref<UIAnim>> popups;
};

}  // namespace

Canvas& AddScreenCanvas(Parent parent, std::string name, int sortingOrder) {
    // Put together while inactive, as the components look for each other when they wake.
    SceneObject& object = parent.object.AddChild(std::move(name));
    object.SetActive(false);
    // The comparison gives 1, match the height, or 0, match the width. At 2400 x 1080 the limit is
    // 1920, so the height rules; at 1440 x 1080 the width does. The side that is in excess thus
    // only adds canvas units. The table below holds the same rule for ScreenUtils.
    object.AddComponent<CanvasScaler>().matchWidthOrHeight = App::screenSize.x > App::screenSize.y * 16.f / 9.f;
    Canvas& canvas = MakeCanvas(object, sortingOrder);
    object.AddComponent<ScreenUtils>().deviceScreenRatioScales = {{"Narrower than 16:9", 1.f, 0.f},
                                                                  {"16:9 and wider", 16.f / 9.f, 1.f}};
    object.SetActive(true);
    return canvas;
}

RectTransform& AddBannerSafeArea(Parent parent) {
    RectTransform& area = AddRect(parent, "SafeArea");
    area.object().AddComponent<AdsBannerArea>();
    return area;
}

UIAnim& AddFade(Parent object) {
    // The group comes first, as it is what the fade works on; an object that already has one keeps
    // it.
    object.object.GetOrAddComponent<CanvasGroup>();
    return object.object.AddComponent<UIAnim>().UseFade();
}

// Can be called again for the same part with other popups: they share one GivingWay, so the part
// returns only when none of them shows.
void GiveWayTo(UIAnim& popup, Parent part) {
    part.object.GetOrAddComponent<CanvasGroup>();
    part.object.GetOrAddComponent<GivingWay>().Add(popup);
}

// Surfaces

Image& AddPanel(Parent parent, std::string name, const Place& place, Color color) {
    Image& panel = AddImage(parent, std::move(name), place, color, Theme::Radius);
    panel.gradient = Theme::Sheen(0.8f);
    panel.borderWidth = 2.f;
    panel.borderColor = Theme::Hairline;
    // Presses on the panel's empty areas stop here and do not reach what lies behind it.
    panel.takesPointers = true;
    return panel;
}

Image& AddPlate(Parent parent, std::string name, const Place& place, Color color) {
    Image& plate = AddImage(parent, std::move(name), place, color, 10.f);
    plate.skew = Theme::Slant;
    return plate;
}

Image& AddGlow(Parent parent, const Place& place, Color color, float softness, float radius) {
    Image& glow = AddImage(parent, "Glow", place, color, radius);
    glow.softness = softness;
    return glow;
}

Image& AddBlocker(Parent parent, Color color) {
    // Reaches 4 units past each edge, so that no bright seam is left at the border.
    Image& blocker = AddImage(parent, "Blocker", Stretched(-4.f), color);
    blocker.takesPointers = true;
    blocker.object().AddComponent<DesignedOverlay>();
    return blocker;
}

// Text and pictures

Text& AddLabel(Parent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
               Color color) {
    return AddText(parent, std::move(name), place, text, style, color);
}

Text& AddHudLabel(Parent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
                  Color color) {
    Text& label = AddLabel(parent, std::move(name), place, text, style, color);
    label.outlineWidth = 0.055f;
    label.outlineColor = Theme::Night;
    label.shadowOffset = {0.015f, -0.06f};
    label.shadowColor = Theme::Night.WithAlpha(0.55f);
    return label;
}

Image& AddIcon(Parent parent, std::string name, const Place& place, std::string icon, Color color) {
    // A wrong name is logged and the image is built all the same; an empty one is accepted in
    // silence. The check comes before the moves below, which take both strings.
    if (!icon.empty() && !IconExists(icon)) Log::Error("No such icon: {} (on {})", icon, name);
    Image& image = AddPicture(parent, std::move(name), place);
    image.icon = std::move(icon);
    image.color = color;
    return image;
}

Image& AddPicture(Parent parent, std::string name, const Place& place, std::shared_ptr<Sprite> sprite) {
    Image& image = AddImage(parent, std::move(name), place);
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.drawsBox = false;
    return image;
}

// Returns the label, so that the caller can change the number. The row is sized from the text: at
// 44 the icon is 48.4, the gap 7.9 and the label 55 high. The label's width starts at 0 and
// follows its text.
Text& AddAmount(Parent parent, std::string name, const Place& place, std::string_view text, std::string icon,
                Color color, float size) {
    StackLayout& row = AddRow(parent, std::move(name), place, size * 0.18f);
    AddIcon(row, "Icon", Sized(size * 1.1f, size * 1.1f), std::move(icon), color);
    return FitWidth(
        AddLabel(row, "Amount", Sized(0.f, size * 1.25f), text, Theme::Resized(Theme::Number, size), color));
}

// Finds the text even in a widget that is hidden. The widget must have one.
Text& LabelOf(Parent widget) {
    return *widget.object.GetComponentInChildren<Text>(Search::IncludeInactive);
}

// Containers

ScrollView& AddScrollCells(Parent parent, std::string name, const Place& place, Vec2 cellSize, float spacing) {
    Image& window = AddImage(parent, std::move(name), place, Colors::Clear);
    // The clear window takes presses itself, so a drag can also begin in the gaps between cells.
    window.takesPointers = true;
    window.object().AddComponent<Mask>();
    auto& view = window.object().AddComponent<ScrollView>();
    view.vertical = false;
    view.horizontal = true;
    view.centresShortContent = true;
    // Fixed to the left edge at full height with its pivot there, so that the content widens to
    // the right as cells are added.
    const Place growingFromTheLeft{{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {}, {}};
    view.content = AddRect(view, "Content", growingFromTheLeft);
    auto& grid = view.content->object().AddComponent<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = {spacing, 0.f};
    grid.rows = 1;
    grid.align = Align::Left;
    FitWidth(grid);
    return view;
}

// Hands back the parts, not just the animator, so that the caller can fill the body, move the
// title and add a close button.
PopupFrame AddPopup(Parent parent, std::string name, std::string_view title, Vec2 size) {
    RectTransform& root = AddRect(parent, std::move(name));
    root.object().AddComponent<DesignedOverlay>();
    UIAnim& anim = AddFade(root);
    anim.navigation = NavigationType::Popup;
    // The popup waits for its own call to show and does not open along with its parent.
    anim.playWithParent = false;
    Image& blocker = AddBlocker(root);

    Image& panel = AddPanel(root, "Panel", Centered(size), Theme::Sheet);
    // 40 per cent of the panel's width, but at most 260: a panel of 500 gets 200, one of 1720 gets
    // 260.
    AddPlate(panel, "Stripe", At(Align::Top, {0.f, 5.f}, {std::min(260.f, size.x * 0.4f), 10.f}), Theme::Accent);
    Text& heading = AddLabel(panel, "Title", Band(Align::Top, 80.f, -28.f, 120.f), title, Theme::Title);
    // Leaves 130 units for the header and 40 on the other sides, so a panel of 1720 x 860 has a
    // body of 1640 x 690.
    RectTransform& body = AddRect(panel, "Body", Stretched({PopupMargin, PopupMargin, PopupMargin, PopupHeader}));
    return {root.object(), anim, blocker, panel, heading, body};
}

// Only places the button; the caller must subscribe what closes the popup.
Button& AddCloseButton(const PopupFrame& popup) {
    return AddIconButton(popup.panel, "Close", At(Align::TopRight, {-20.f, -22.f}, {88.f, 88.f}), Theme::Icons::Close);
}

}  // namespace Content
