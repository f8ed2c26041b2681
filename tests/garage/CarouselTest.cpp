/*
 * Drives the garage's card carousels through their cards and buttons and checks what is shown,
 * selected and paid. SpawnCarousel builds a view with plain cards and four buttons; a test then
 * loads a list with InitData, picks a card with OnSelect and raises a button's click. Each test
 * loads the main scene first, because the purchases and the popup rely on its data and objects.
 */
#include "data/currency/CurrencyManager.h"
#include "engine/ui/Ui.h"
#include "garage/carousels/ListViews.h"
#include "garage/shop/PopupIAP.h"
#include "support/MainScene.h"

namespace Testing {
namespace {

/// A carousel of bare cards, two world units to either side of the origin.
template <class View, class Card>
View& SpawnCarousel() {
    return Spawn<View>([](View& view) {
        view.itemTemplate = {"Card", [](SceneObject& root) {
                                 auto& card = root.AddComponent<Card>();
                                 card.canvasGroup = root.AddComponent<CanvasGroup>();
                                 // Lets locked cards be selected too, so that a test can pick one
                                 // and buy it; the bike test turns this on for a single card.
                                 card.onlyUnlockedCanSelect = false;
                                 root.AddChild("Content");
                             }};
        const auto addButton = [&] { return Ref(view.object().AddChild("Button").template AddComponent<Button>()); };
        view.actions = {addButton(), addButton(), addButton(), addButton()};
        view.contentTransform = view.object().AddChild("Cards").transform();
        view.strip = {view.object().template AddComponent<ScrollView>(), AddRect(view, "Strip").transform()};
        // The cards' visible range ends at x = -2 and x = 2, and 0.6 is the scale they shrink to
        // beyond it.
        view.edges = {view.object().AddChild("Start", {-2.f, 0.f, 0.f}).transform(),
                      view.object().AddChild("End", {2.f, 0.f, 0.f}).transform(), 0.6f};
    });
}

TEST(Carousel, CardsFadeAndShrinkBeyondItsEdges) {
    LoadMainScene();
    auto& paints = SpawnCarousel<UIPaintListView, UISelectPaint>();
    paints.InitData(DataManager::BodyColorDatas->list);
    // Loading the same list again must replace the cards, not add a second set.
    paints.InitData(DataManager::BodyColorDatas->list);
    ASSERT_EQ(paints.uiList.size(), DataManager::BodyColorDatas->list.size());

    CheckedCard& leaving = *paints.uiList[0];
    // Half a unit past the left edge at -2 gives alpha 0.5, while the scale stops at 0.6. The
    // other card is 1.2 past the right edge, so its content is hidden altogether.
    leaving.transform().setPosition({-2.5f, 0.f, 0.f});
    paints.uiList[1]->transform().setPosition({3.2f, 0.f, 0.f});
    RunFrames();
    EXPECT_EQ(leaving.canvasGroup->alpha, 0.5f);
    EXPECT_EQ(leaving.transform().localScale().x, 0.6f);
    EXPECT_EQ(leaving.contentTransform->localPosition().x, -50.f);
    EXPECT_FALSE(paints.uiList[1]->contentTransform->object().activeSelf());
    EXPECT_EQ(paints.uiList[2]->canvasGroup->alpha, 1.f);
}

TEST(Carousel, APaintThatIsBoughtGoesOnTheBike) {
    LoadMainScene();
    CurrencyManager::AddSoft(1000);
    auto& paints = SpawnCarousel<UIPaintListView, UISelectPaint>();
    paints.InitData(DataManager::BodyColorDatas->list);
    paints.FillData();
    RunFor(0.5f);
    EXPECT_EQ(paints.current()->item()->id, "ember");

    // Selecting alone must not repaint the bike; that happens only on buying.
    paints.uiList[2]->OnSelect();
    EXPECT_EQ(DataManager::VehicleDatas->current()->paintPrefab()->id, "ember");
    paints.actions.buttonBuySoft->onClick.Raise();
    // The paint is owned after the first tap, so the second must not take its price again.
    paints.actions.buttonBuySoft->onClick.Raise();
    EXPECT_EQ(DataManager::VehicleDatas->current()->paintPrefab()->id, "lime");
    EXPECT_EQ(CurrencyManager::TotalSoft(), 600);
}

TEST(Carousel, ALockedBikeRefusesAClickAndPlayRidesTheOwnedOne) {
    LoadMainScene();
    auto& bikes = SpawnCarousel<UIVehicleListView, UISelectVehicle>();
    bikes.InitData(DataManager::VehicleDatas->list);
    bikes.SetActive(true);
    RunFor(0.5f);
    bikes.uiList[3]->onlyUnlockedCanSelect = true;
    bikes.uiList[3]->OnSelect();
    EXPECT_EQ(bikes.current(), bikes.uiList[0]);

    // This card can be selected although its bike is not owned, so Play is hidden. Raising the
    // click anyway must still start the game, with the selection back on the owned bike.
    bikes.uiList[1]->OnSelect();
    EXPECT_FALSE(bikes.actions.buttonPlay->object().activeSelf());
    bikes.actions.buttonPlay->onClick.Raise();
    ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Init; }));
    EXPECT_EQ(bikes.current(), bikes.uiList[0]);
}

TEST(Carousel, AWheelIsChargedOnlyWhenItCanBePaidAndThenOnce) {
    LoadMainScene();
    DataManager::UserData->setTotalSoftCurrency(99);
    // The test keeps a pointer to the same wheel the view gets, so it can read the ownership the
    // purchase sets.
    const auto wheel = std::make_shared<WheelBase>();
    wheel->currencyType = CurrencyType::Soft;
    wheel->price = 100;
    wheel->resoucePath = DataManager::BodyColorDatas->first()->resoucePath;  // for a picture that exists
    wheel->id = DataManager::BodyColorDatas->first()->id;
    auto& wheels = SpawnCarousel<UIWheelListView, UISelectWheel>();
    wheels.InitData({wheel});
    RunFrames();
    wheels.uiList[0]->OnSelect();
    wheels.actions.buttonBuySoft->onClick.Raise();
    EXPECT_FALSE(wheel->isOwner);
    EXPECT_TRUE(PopupIAP::instance->anim->isUp());

    // 99 + 151 = 250, and one purchase at 100 leaves 150; charging both taps would leave 50.
    CurrencyManager::AddSoft(151);
    for (int taps = 0; taps < 2; ++taps) wheels.actions.buttonBuySoft->onClick.Raise();
    EXPECT_TRUE(wheel->isOwner);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 150);
}

}  // namespace
}  // namespace Testing
