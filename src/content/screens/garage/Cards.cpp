/*
 * Builds the cards of the garage lists, one template for each kind of tab. One function lays out
 * the face that all kinds share and fills the fields of their common base, so a change there
 * reaches every list. Bike cards add a rank tag on top; the other kinds differ only in the
 * component on their root.
 */
#include "content/screens/garage/Parts.h"
#include "garage/lists/UIGarageItems.h"

namespace Content {
namespace {

void AddPriceTag(Image& face, ItemCard& card) {
    Image& tag = AddImage(face, "Price", At(Align::TopRight, {-8.f, -8.f}, {124.f, 38.f}),
                          Theme::Night.WithAlpha(0.85f), Image::Round);
    card.priceLabel = AddAmount(tag, "Amount", Stretched(), "", Theme::Icons::Cash, Theme::Gold, 24.f);
    // `AddAmount` returns only the number, so the icon is looked up by name next to it. The chain
    // has no null check: the child must go on being called "Icon" and share the number's parent.
    card.priceIcon = card.priceLabel->transform().parent()->Find("Icon")->object().GetComponent<Image>();
    card.priceGroup = tag.object();
    card.soft = IconSprite(Theme::Icons::Cash);
    card.hard = IconSprite(Theme::Icons::Gem);
    card.ad = IconSprite(Theme::Icons::Video);
    card.level = IconSprite(Theme::Icons::Trophy);
}

/// Returns the card's face.
Image& BuildCard(SceneObject& root, UIGarageItemBase& card) {
    // Comes before the face, which stretches over this rectangle. The card's component is already
    // on the root, because the callers add it to pass it in.
    root.AddComponent<RectTransform>();
    Image& face = AddPanel(root, "Face", Stretched(), Theme::Sheet.WithAlpha(0.92f));
    card.button = MakeButton(face);
    // A card 200 wide shows at 204 when selected and at 186 otherwise.
    card.contentScaleOnSelected = 1.02f;
    card.contentScaleOnUnSelected = 0.93f;
    card.onlyUnlockedCanSelect = false;  // Nothing else unlocks what is not owned: it is tried on, then bought.
    card.lockColor = {0.85f, 0.85f, 0.85f, 1.f};

    card.background = AddImage(face, "Wash", Stretched(2.f), Color::Hex(0x7C8FBF), Theme::Radius);
    card.background->gradient = {{{0.f, Colors::White.WithAlpha(0.f)}, {1.f, Colors::White.WithAlpha(0.42f)}}};
    card.thumbnail = AddPicture(face, "Picture", Stretched({8.f, 44.f, 8.f, 14.f}));
    card.nameLabel =
        AddLabel(face, "Name", Band(Align::Bottom, 40.f, 8.f, 10.f), "", Theme::Resized(Theme::Heading, 25.f));
    // The badges stand in the picture's lower corners, so that a long name has the card's whole width.
    card.lockBadge =
        AddIcon(face, "Lock", At(Align::BottomLeft, {14.f, 52.f}, Vec2{26.f}), Theme::Icons::Lock, Theme::Muted)
            .object();
    card.noticeBadge =
        AddImage(face, "Notice", At(Align::BottomRight, {-16.f, 56.f}, Vec2{16.f}), Theme::Good, Image::Round).object();
    AddPriceTag(face, card);

    // The frame reaches 3 beyond the face on every side, and its corner radius grows by the same 3
    // so that the curves stay parallel.
    Image& frame = AddImage(face, "Selected", Stretched(-3.f), Theme::Accent, Theme::Radius + 3.f);
    frame.thickness = 6.f;
    card.contentOnSelected = frame.object();
    return face;
}

void BuildBikeCard(SceneObject& root) {
    auto& card = root.AddComponent<UIGarageVehicleItem>();
    // The card is built first, as the argument, so the tag becomes a child of the finished face.
    card.rankImage = AddRankTag(BuildCard(root, card), At(Align::TopLeft, {14.f, -10.f}, {44.f, 38.f}));
    card.rank = LabelOf(card.rankImage);
}

template <class Card>
Template LookCard() {
    return {"Card", [](SceneObject& root) { BuildCard(root, root.AddComponent<Card>()); }};
}

}  // namespace

// The letter's size follows the place's height: 38 gives about 27, and 72 about 52. The place
// therefore needs a fixed height; a stretched one holds no height to scale from.
Image& AddRankTag(Parent parent, const Place& place) {
    Image& tag = AddPlate(parent, "Rank", place, Theme::Good);
    AddLabel(tag, "Letter", Stretched(), "", Theme::Resized(Theme::Heading, place.sizeDelta.y * 0.72f));
    return tag;
}

// A tab type that is not listed here has no card template in the map.
std::map<TabType, Template> ListCardTemplates() {
    return {{TabType::Vehicle, {"Card", BuildBikeCard}},
            {TabType::Character, LookCard<UIGarageCharacterItem>()},
            {TabType::BodyColor, LookCard<UIGaragePaintItem>()},
            {TabType::BodyDecal, LookCard<UIGarageDecalItem>()}};
}

}  // namespace Content
