/*
 * Builds the two popups that offer something in mid-ride, a new mission and a stunt bonus.
 * AddOfferCard makes the common card and returns references to its parts; each builder then adds
 * its own component to the card's root, points it at those parts and puts two buttons at the
 * bottom. The caller gets the card's animation back, to follow when the popup is shown.
 */
#include "content/screens/hud/Parts.h"
#include "engine/ui/ScreenCover.h"
#include "hud/popups/UIMissionRequest.h"
#include "hud/popups/UIMissionReward.h"

namespace Content {
namespace {

constexpr Vec2 CardSize{780.f, 360.f};
constexpr Vec2 ButtonSize{330.f, Theme::TouchSize};

/// A popup at the top of the screen. It has no blocker, as the player rides on under it.
struct OfferCard {
    // The card owns none of these, so it can be dropped once the popup is wired. A const card
    // still lets its parts be changed, as const does not reach through a reference.
    SceneObject& root;
    UIAnim& anim;
    Image& panel;
    Image& icon;
    Text& heading;
    Text& countdown;
};

OfferCard AddOfferCard(Parent parent, std::string name, std::string_view caption, Color color) {
    RectTransform& root = AddRect(parent, std::move(name));
    UIAnim& anim = AddFade(root);
    anim.navigation = NavigationType::Popup;
    // The sheet is made fully opaque, since the ride goes on moving behind the text.
    Image& panel =
        AddPanel(root, "Panel", At(Align::Top, {0.f, -Theme::Margin}, CardSize), Theme::Sheet.WithAlpha(1.f));
    // The rider rides on under it, and is framed below it rather than in the strip beside it, which a wide screen
    // leaves at the edge against the minimap.
    panel.object().AddComponent<ScreenCover>().keepsSubjectBelow = true;

    Image& badge = AddImage(panel, "Badge", At(Align::TopLeft, {40.f, -32.f}, {132.f, 132.f}), color, Image::Round);
    badge.gradient = Theme::Sheen(0.8f);
    Image& icon = AddPicture(badge, "Icon", Stretched(26.f));
    icon.color = Theme::Night;
    AddLabel(panel, "Caption", At(Align::TopLeft, {200.f, -30.f}, {540.f, 30.f}), caption,
             Theme::Aligned(Theme::Caption, Align::Left), color);
    Text& heading = AddLabel(panel, "Heading", At(Align::TopLeft, {198.f, -66.f}, {546.f, 100.f}), "",
                             Theme::Aligned(Theme::Title, Align::Left, 48.f));
    heading.style.wrap = true;
    heading.style.lineHeight = 1.12f;
    Text& countdown =
        AddLabel(panel, "Countdown", Band(Align::Bottom, 32.f, 146.f, 40.f), "", Theme::Caption, Theme::Muted);
    return {root.object(), anim, panel, icon, heading, countdown};
}

// Both buttons fit the card's 780 with 28 between them: 46 + 330 on each side makes 752.
Place LeftButton() {
    return At(Align::BottomLeft, {46.f, 32.f}, ButtonSize);
}

Place RightButton() {
    return At(Align::BottomRight, {-46.f, 32.f}, ButtonSize);
}

}  // namespace

UIAnim& AddMissionRequest(Parent parent) {
    const OfferCard card = AddOfferCard(parent, "MissionRequest", "NEW MISSION", Theme::Accent);
    auto& popup = card.root.AddComponent<UIMissionRequest>();
    card.icon.color = Theme::Ink;
    // The heading's box runs from 66 to 166 and the goal starts at 124, inside it. Aligned to the
    // top, one line of 48 at a line height of 1.12 ends near 120, just above the goal.
    card.heading.style.align = Align::TopLeft;
    ShowBriefing(AddLabel(card.panel, "Goal", At(Align::TopLeft, {200.f, -124.f}, {546.f, 40.f}), "",
                          Theme::Aligned(Theme::Label, Align::Left, 25.f)),
                 card.icon);
    popup.descriptionText = card.heading;
    popup.textAutoAccept = card.countdown;
    popup.decilineButton = AddButton(card.panel, "Decline", LeftButton(), "DECLINE", ButtonKind::Secondary);
    popup.acceptButton = AddButton(card.panel, "Accept", RightButton(), "ACCEPT");
    return card.anim;
}

UIAnim& AddMissionReward(Parent parent) {
    const OfferCard card = AddOfferCard(parent, "MissionReward", "STUNT BONUS", Theme::Gold);
    auto& popup = card.root.AddComponent<UIMissionReward>();
    popup.icon = card.icon;
    popup.icons = {IconSprite(Theme::Icons::Trophy), IconSprite("military_tech"), IconSprite("workspace_premium")};
    popup.textTitle = card.heading;
    popup.textAutoAccept = card.countdown;
    popup.normalRewardBtn = AddButton(card.panel, "TakeReward", LeftButton(), "", ButtonKind::Secondary);
    // The captions start empty and the popup gets the buttons' own labels, so that the amounts can
    // be written into them.
    popup.textReward = LabelOf(popup.normalRewardBtn);
    popup.scaleRewardBtn = AddButton(card.panel, "MultiplyReward", RightButton(), "", ButtonKind::Video);
    popup.textMultiReward = LabelOf(popup.scaleRewardBtn);
    AddIcon(popup.scaleRewardBtn, "Cash", At(Align::Right, {-24.f, 0.f}, {44.f, 44.f}), Theme::Icons::Cash,
            Theme::Gold);
    return card.anim;
}

}  // namespace Content
