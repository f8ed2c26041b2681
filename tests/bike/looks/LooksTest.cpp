/*
 * Checks that a bike's looks follow the choices made in the catalogues, and that replaced parts
 * are removed. Choices arrive as events, raised through a catalogue's SetChanged or directly, and
 * listeners on the bike, a wheel holder or a showcase answer them. Materials are held by
 * shared_ptr and can be read after the bike is destroyed, while a Ref to a scene object tests
 * false once that object is gone.
 */
#include "bike/looks/DatasListeners.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/DressedBike.h"
#include "support/SavedGame.h"

namespace Testing {
namespace {

TEST(Looks, ALiveBikeFollowsTheCataloguesAndItsHealth) {
    DressedBike bike;
    const auto paint = DataManager::BodyColorDatas->list.back();
    DataManager::BodyColorDatas->SetChanged(paint);
    EXPECT_EQ(bike.looks.bodyMaterial->color(), paint->color);
    // An id that the catalogue does not know must leave the present paint alone.
    bike.looks.OnBodyColorChanged("no colour");
    EXPECT_EQ(bike.looks.bodyMaterial->color(), paint->color);

    const Ref<BlobShadow> shadow = bike.physics.GetComponentInChildren<BlobShadow>();
    for (const bool glows : {true, false}) {
        // Underglow and blob shadow exclude each other: "cyan" lights the lamp and hides the
        // shadow, "empty" does the reverse.
        DataManager::UnderglowDatas->SetChanged(FindById(DataManager::UnderglowDatas->list, glows ? "cyan" : "empty"));
        EXPECT_EQ(bike.looks.UnderglowLight->activeAndEnabled(), glows);
        EXPECT_EQ(shadow->enabled(), !glows);
    }

    // Choosing "ace" must keep the very same rider object, whereas "juno" must replace it and
    // leave a single child on the spot.
    const Ref<Transform> rider = bike.looks.mainCharacterSpot->child(0);
    DataManager::CharacterDatas->SetChanged(FindById(DataManager::CharacterDatas->list, "ace"));
    RunFrames();
    EXPECT_TRUE(rider);
    DataManager::CharacterDatas->SetChanged(FindById(DataManager::CharacterDatas->list, "juno"));
    RunFrames();
    EXPECT_FALSE(rider);
    EXPECT_EQ(bike.looks.mainCharacterSpot->childCount(), 1);

    bike.controller.vehicleStats->setHp(20.f);
    EXPECT_GT(bike.looks.bodyMaterial->GetFloat(Property::Rust), 0.5f);
}

TEST(Looks, UpgradeFlashesEndInThePaintTheBikeHadEvenWhenCutShort) {
    DressedBike bike;
    const std::shared_ptr<Material> body = bike.looks.bodyMaterial;
    const Color paint = body->color();
    // Another paint has been tried on, and the bike's own put back.
    VehicleBase::SetListener(bike.physics.object(), true);
    DataManager::BodyColorDatas->SetChanged(DataManager::BodyColorDatas->list.back());
    DataManager::VehicleDatas->GetById("sparrow")->SetOptionsChanged(bike.physics.object());
    // The second upgrade comes 0.2 seconds into the first flash, while the body still shows the
    // flash colour. A flash that took the colour it found as the one to return to would leave the
    // bike in the wrong paint.
    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        VehicleBase::OnUpgradeChanged.Raise(nullptr);
        RunFor(0.2f);
        EXPECT_GT(body->color().b, 0.9f);
    }
    RunFor(1.f);
    EXPECT_EQ(body->color(), paint);

    VehicleBase::OnUpgradeChanged.Raise(nullptr);
    RunFor(0.2f);
    // Destroyed in the middle of a flash, the bike gets no further frame to finish it, so the
    // paint has to be put back during destruction.
    DestroyNow(bike.physics.object());
    EXPECT_EQ(body->color(), paint);
}

TEST(Looks, NewWheelsReplaceTheOldWithTheirCalipersUntilTheListenerIsSwitchedOff) {
    Resources::AddTemplate("Wheels/spoked", [](SceneObject& root) {
        root.AddComponent<WheelCaliperTur>();
        root.AddChild("CaliperTur");
    });
    auto& listener = Spawn<WheelDatasListener>();
    listener.wheelPosList = {listener.object().AddChild("Hub").AddChild("Place").transform()};
    listener.setIsListener(true);
    // Switched on twice on purpose: a second subscription would handle each choice twice. The log
    // count of 2 at the end stands for the first two choices handled once each and the third, made
    // after switching off, not at all.
    listener.setIsListener(true);
    const auto choose = [] {
        const auto wheel = std::make_shared<WheelBase>();
        wheel->resoucePath = "Wheels";
        wheel->id = "spoked";
        ItemDatas<WheelBase>::OnChanged.Raise(wheel);
        RunFrames(2);
    };

    choose();
    const Ref<Transform> caliper = listener.transform().Find("CaliperTur");
    EXPECT_TRUE(caliper);
    choose();
    EXPECT_FALSE(caliper);
    listener.setIsListener(false);
    choose();
    EXPECT_EQ(LogCount("Wheel OnDataChanged"), 2);
}

TEST(Looks, AShowcaseSwapsItsModelAndSurvivesABikeWithoutOne) {
    LoadSavedGame();
    auto& showcase = Spawn<VehicleDatasListener>([](auto& listener) { listener.isOwner = true; });
    const Ref<SceneObject> first = showcase.currentGO;
    ASSERT_TRUE(first);

    const auto ghost = std::make_shared<VehicleBase>();
    ghost->id = "ghost";
    // No model exists for "ghost", so an error naming it is expected. The old model must still go,
    // leaving currentGO empty instead of showing the previous bike.
    AllowError("ghost");
    DataManager::VehicleDatas->SetChanged(ghost);
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(showcase.currentGO);
}

}  // namespace
}  // namespace Testing
