/*
 * Builds the garage screen from widgets and hands references to them to the two components that
 * run it, PopupGarage and its UIListViewController. BuildGarageScreen makes both components first,
 * because the builders above it write straight into their fields. It adds the parts from back to
 * front: the shades, then a safe area with the bike's info, the three panels, the header and the
 * action buttons. OpenGarageScreen shows the finished screen again, and GiveGarageWayTo ties the
 * safe area to a popup; both find the screen through PopupGarage::instance.
 */
#include "ads/AdsManagerMrecHelper.h"
#include "content/screens/garage/Garage.h"
#include "content/screens/garage/Parts.h"
#include "core/flow/GameManager.h"
#include "core/state/GameStateListener.h"
#include "core/ui/PopupOptions.h"
#include "engine/ui/ScreenCover.h"
#include "garage/PopupGarage.h"
#include "garage/info/UIVehicleInfo.h"
#include "garage/info/UIVehicleStats.h"
#include "garage/lists/UIListViewController.h"
#include "garage/shop/PopupIAP.h"

namespace Content {
namespace {

// Also decides where the strip of looks begins: BuildCustomPanel starts it at this width plus two
// margins, so wider tabs push the cards to the right.
constexpr float TabsWidth = 320.f;

/// Darkens the edges of the room, so that what lies over them reads.
void AddShades(Parent screen) {
    // Both ends of the gradients share one hue and differ only in alpha, so a shade fades out
    // without drifting towards another colour.
    const Color dark = Theme::Night.WithAlpha(0.8f);
    const Color clear = Theme::Night.WithAlpha(0.f);
    // Stop 0 is the lower end and stop 1 the upper one, so this shade is dark at 1 and the bottom
    // shade at 0. The offsets of 4 push both a little past the screen's edges.
    AddImage(screen, "TopShade", Band(Align::Top, 220.f, 4.f, -4.f)).gradient = {{{0.f, clear}, {1.f, dark}}};
    AddImage(screen, "BottomShade", Band(Align::Bottom, 360.f, -4.f, -4.f)).gradient = {{{0.f, dark}, {1.f, clear}}};
    // Anchored along the whole left edge, so the 8 is added to the screen's height, 4 units beyond
    // it at the top and at the bottom, while 680 is the plain width.
    Image& left = AddImage(screen, "LeftShade", {{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {-4.f, 0.f}, {680.f, 8.f}});
    left.gradient = {{{0.f, dark}, {1.f, clear}}};
    // Lays the stops sideways, so that the dark stop 0 falls on the left edge.
    left.horizontalGradient = true;
}

void BuildHeader(Parent area, PopupGarage& garage) {
    StackLayout& left =
        AddRow(area, "Heading", At(Align::TopLeft, {Theme::Margin, -26.f}, {700.f, 88.f}), 22.f, Align::Left);
    garage.backButton = AddIconButton(left, "Back", Sized(88.f, 88.f), Theme::Icons::Back);
    garage.title =
        AddLabel(left, "Title", Sized(500.f, 88.f), "GARAGE", Theme::Aligned(Theme::Title, Align::Left, 50.f));

    // The wallet has the corner itself.
    StackLayout& right = AddRow(area, "Tools", At(Align::TopRight, {-560.f, -26.f}, {400.f, 88.f}), 14.f, Align::Right);
    AddIconButton(right, "Options", Sized(88.f, 88.f), Theme::Icons::Settings).onClick.Subscribe(garage, [] {
        PopupOptions::Show();
    });
    AddIconButton(right, "Shop", Sized(88.f, 88.f), Theme::Icons::Shop, ButtonKind::Cash)
        .onClick.Subscribe(garage, PopupIAP::Show);
}

/// The view is one card wide and stands a little way into a wider window, so that the list can rest at any card and
/// still show the edge of the one before.
CardStrip AddCardStrip(Parent parent, float left, Vec2 cardSize) {
    // The room ends ActionsWidth short of the right side, which keeps the cards out from under the
    // action buttons.
    RectTransform& room = AddRect(parent, "Room", Stretched({left, 24.f, ActionsWidth, 0.f}));
    Image& tray = AddPanel(room, "Tray", Band(Align::Bottom, cardSize.y + 22.f), Theme::Well);
    tray.object().AddComponent<ScreenCover>();
    RectTransform& window = AddRect(tray, "Window", Stretched(2.f));
    window.object().AddComponent<Mask>().cornerRadius = Theme::Radius;
    // The view stands 0.3 of a card inside the window. A bike card is 290 wide, so the view begins
    // at 87, and past the gap of 4 there are 83 units left for the card before.
    ScrollView& view =
        AddScrollCells(window, "List", At(Align::Left, {cardSize.x * 0.3f, 0.f}, cardSize), cardSize, 4.f);
    // The view's own mask would cut the list down to a single card. With it off, the window's mask
    // does the cutting and the neighbours stay in sight.
    view.GetComponent<Mask>()->setEnabled(false);
    // So that a drag may also begin between the cards.
    Image& grip = AddImage(view, "Grip", Stretched(-4000.f), Colors::Clear);
    grip.takesPointers = true;
    // Behind the cards, so that they get the pointer first and the grip catches only what falls
    // beside them.
    grip.transform().setSiblingIndex(0);
    // `restOffset` repeats the shift that the view was given above, so the two factors of 0.3 have
    // to change together.
    return {.scrollRect = view,
            .contentView = view.content->transform(),
            .gridLayout = view.content->GetComponent<GridLayout>(),
            .restOffset = cardSize.x * 0.3f};
}

// Puts the bike strip and the menu on one sheet, so that they fade together.
// `garage.listController` must be set before the call, as the strip is stored through it.
UIAnim& BuildMainPanel(Parent area, PopupGarage& garage) {
    UIAnim& sheet = AddSheet(area, "Bikes");
    garage.listController->vehicleStrip = AddCardStrip(sheet, Theme::Margin, BikeCardSize);

    StackLayout& menu =
        AddColumn(sheet, "Menu", At(Align::TopRight, {-Theme::Margin - 8.f, -150.f}, {350.f, 420.f}), 14.f);
    menu.object().AddComponent<ScreenCover>();
    // The name serves twice, as the object's name and, in capitals, as the label: "Tracks" reads
    // TRACKS.
    const auto add = [&](const char* name, const char* icon, ButtonKind kind = ButtonKind::Secondary) -> Button& {
        return AddButton(menu, name, Sized(350.f, 88.f), ToUpper(name), kind, icon);
    };
    garage.buttonCustom = add("Customize", "palette");
    garage.buttonCharacter = add("Racer", "sports_motorsports");
    // The one entry that gets its click handler here, so the garage is given no reference to it.
    add("Tracks", "sports_score").onClick.Subscribe(garage, [] { GameManager::instance->RaceClick(); });
    garage.repairButton = add("Repair", Theme::Icons::Repair, ButtonKind::Danger);
    garage.repairButton->object().SetActive(false);
    return sheet;
}

// Fills `lists` with what the looks panel needs: the strip of cards and the two sets of tabs that
// choose what it holds.
UIAnim& BuildCustomPanel(Parent area, UIListViewController& lists) {
    UIAnim& sheet = AddSheet(area, "Looks");
    lists.lookStrip = AddCardStrip(sheet, TabsWidth + 2.f * Theme::Margin, LookCardSize);

    StackLayout& tabs =
        AddColumn(sheet, "Tabs", At(Align::TopLeft, {Theme::Margin + 8.f, -150.f}, {TabsWidth, 600.f}), 12.f);
    tabs.object().AddComponent<ScreenCover>();
    const auto addTabs = [&](std::initializer_list<std::pair<const char*, const char*>> entries) {
        // Each call adds a group of its own to the same column, so choosing among the bike's tabs
        // leaves the choice among the rider's tabs alone.
        auto& group = tabs.object().AddComponent<ToggleGroup>();
        std::vector<Ref<Toggle>> toggles;
        for (const auto& [name, icon] : entries) {
            toggles.push_back(AddTab(tabs, name, Sized(TabsWidth, 88.f), group, ToUpper(name), icon));
        }
        return toggles;
    };
    // The toggles are handed over as a plain list without a TabType, so their order here is all
    // that tells them apart.
    lists.bikeToggles = addTabs({{"Paint", "format_paint"},
                                 {"Decal", "texture"},
                                 {"Rims", "motion_photos_on"},
                                 {"Tyres", "trip_origin"},
                                 {"Glow", "flare"},
                                 {"Smoke", "cloud"}});
    lists.characterToggles = addTabs({{"Rider", "sports_motorsports"}, {"Passenger", "group"}});
    return sheet;
}

// The four buttons of `garage.actions` share one place and lie exactly over one another, so no
// more than one of them should be active at a time. The choice is left to whoever uses
// `garage.actions`.
void BuildActions(Parent area, PopupGarage& garage) {
    const Place main = At(Align::BottomRight, {-Theme::Margin - 8.f, 24.f}, {350.f, 132.f});
    ActionButtons& actions = garage.actions;
    actions.buttonPlay = AddButton(area, "Ride", main, "RIDE", ButtonKind::Primary, "play_arrow");
    actions.buttonLock = AddButton(area, "Locked", main, "LOCKED", ButtonKind::Secondary, Theme::Icons::Lock);
    actions.buttonBuySoft = AddButton(area, "BuyForCash", main, "", ButtonKind::Cash, Theme::Icons::Cash);
    actions.buttonBuySoftPrice = LabelOf(actions.buttonBuySoft);
    actions.buttonBuyAds = AddButton(area, "BuyForVideo", main, "", ButtonKind::Video);
    actions.buttonBuyAdsPrice = LabelOf(actions.buttonBuyAds);
    // ActionsTop is 260, so this button reaches from 172 to 260 above the foot of the area. The
    // buttons below it end at 24 + 132 = 156, which leaves a gap of 16.
    garage.upgradeButton =
        AddButton(area, "Upgrade", At(Align::BottomRight, {-Theme::Margin - 8.f, ActionsTop - 88.f}, {350.f, 88.f}),
                  "UPGRADE", ButtonKind::Secondary, "keyboard_double_arrow_up");
    for (Button* button : {&*actions.buttonPlay, &*actions.buttonLock, &*actions.buttonBuySoft, &*actions.buttonBuyAds,
                           &*garage.upgradeButton})
        button->object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
}

}  // namespace

RectTransform& BuildGarageScreen(Parent screens) {
    auto& states = screens.object.AddChild("GarageStateManager").AddComponent<GarageStateManager>();

    UIAnim& screen = AddSheet(screens, "PopupGarage");
    screen.navigation = NavigationType::Screen;
    auto& garage = screen.object().AddComponent<PopupGarage>();
    garage.anim = screen;
    screen.object().AddComponent<AdsManagerMrecHelper>();
    // Has to exist before the panels are built, since they store their strips and tabs in it.
    garage.listController = screen.object().AddComponent<UIListViewController>();
    garage.listController->itemTemplateDatas = ListCardTemplates();

    AddShades(screen);
    RectTransform& area = AddBannerSafeArea(screen);
    garage.vehicleInfo = BuildBikeInfo(area);
    garage.vehicleStats = BuildBikeStats(area);
    garage.mainContents = BuildMainPanel(area, garage);
    garage.customContents = BuildCustomPanel(area, *garage.listController);
    garage.upgradeContents = BuildUpgradePanel(area);
    BuildHeader(area, garage);
    BuildActions(area, garage);

    // The listener sits on the state manager's object and not on the sheet, so it does not depend
    // on the sheet that it hides.
    auto& leaving = states.object().AddComponent<GameStateListener>();
    leaving.state = GameState::Init;
    leaving.onStateChanged.Subscribe(screen, [anim = Ref(screen)] { anim->Hide(); });
    return area;
}

void GiveGarageWayTo(UIAnim& popup) {
    // The garage scene loads beside the main scene, once the garage screen is awake.
    const Ref<PopupGarage> garage = PopupGarage::instance;
    if (!garage) {
        // The popup still works without a garage screen; it just has nothing to push aside.
        Log::Error("No garage screen to give way to {}", popup.name());
        return;
    }
    // Only the safe area gives way. The shades are children of the screen itself and stay where
    // they are.
    GiveWayTo(popup, garage->transform().Find("SafeArea")->object());
}

void OpenGarageScreen() {
    const Ref<PopupGarage> garage = PopupGarage::instance;
    // This also runs as a handler when popups have hidden, which may happen after the garage has
    // gone or the game has left its main state. Then nothing is shown.
    if (!garage || GameStateManager::CurrentState() != GameState::Main) return;
    SetRevealed(*garage->anim, true);
    // Through `None`, so that the list is filled anew: the screen lets go of its pictures while it is away.
    GarageStateManager::SetState(GarageState::None);
    garage->Init();
}

}  // namespace Content
