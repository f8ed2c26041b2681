// The garage's widgets that none of its screens uses at present.

#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "garage/carousels/PopupVehicle.h"
#include "garage/levels/UIStage.h"
#include "support/MainScene.h"

namespace Testing {
namespace {

// Gives each widget a child object of its own, which leaves the parent's object free for the
// component under test.
template <class Widget>
Widget& AddWidget(Component& parent) {
    return parent.object().AddChild("Widget").AddComponent<Widget>();
}

// One line at its maximum moves both widgets. The bar's scale ends at twice the line's top value,
// so it is half full. The label counts levels over four lines, starting at 1: with a maximum of 5
// it would read STAGE 06/21.
TEST(GarageWidgets, TheBikePopupAndAStatBarFollowAnUpgradeAndPlayRidesOut) {
    LoadMainScene();
    const auto bike = DataManager::VehicleDatas->current();
    const VehicleBase::Line line = bike->topSpeed();
    const auto& popup = Spawn<PopupVehicle>([](PopupVehicle& made) {
        made.object().AddComponent<UIAnim>().UseFade();
        made.currentDescriptionLabel = AddWidget<Text>(made);
        made.buttonPlay = AddWidget<Button>(made);
    });
    const auto& bar = Spawn<UIUpgradeInfo>([&](UIUpgradeInfo& made) {
        made.data = line;
        made.max = 2.f * line->maxValue();
        made.sliderCurrent = made.object().AddChild("Current").transform();
    });

    line->currentLevel = line->maxLevel;
    bike->SetUpgradeChanged(line);
    DataManager::VehicleDatas->SetChanged(bike);
    EXPECT_FLOAT_EQ(bar.sliderCurrent->localScale().x, 0.5f);
    EXPECT_EQ(popup.currentDescriptionLabel->text(),
              fmt::format("STAGE {:02}/{:02}", line->maxLevel + 1, 4 * line->maxLevel + 1));

    // In this mode the play button has to start a ride within a second, without another screen to
    // pass.
    DataManager::GameConfig->gameFlowMode = GameFlowMode::Quick;
    popup.ShowClick();
    RunFor(0.5f);
    popup.buttonPlay->onClick.Raise();
    EXPECT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Init; }, 1.f));
}

TEST(GarageWidgets, ALevelButtonUnlocksOnlyPastItsPlayerLevelAndMakesItsLevelCurrent) {
    LoadMainScene();
    const auto level = DataManager::StageDatas->GetLevelById("racing_3", GameMode::All);
    level->unlock = CurrencyType::Level;
    // A price equal to the player's level keeps the level locked; one less opens it. The second
    // `FillData` takes no argument and looks again at the level it was given before.
    level->unlockPrice = DataManager::UserData->levelData.level();
    auto& button = Spawn<UILevel>([](UILevel& made) { AddWidget<Button>(made); });
    button.FillData(level);
    EXPECT_FALSE(level->isUnlocked);
    --level->unlockPrice;
    button.FillData();
    EXPECT_TRUE(level->isUnlocked);

    button.GetComponentInChildren<Button>()->onClick.Raise();
    EXPECT_EQ(DataManager::StageDatas->currentLevel(), level);
}

// Black to red makes the red channel the measure of progress: about 0.75 after a quarter of a
// second, and exactly 1 by 0.55 s.
TEST(GarageWidgets, AColourButtonFadesItsMaterialsFromTheColourTheyHad) {
    const auto paint = Material::Matte();
    paint->SetColor("_DiffuseColor", Colors::Black);
    const auto& swatch = Spawn<ButtonColor>([&](ButtonColor& made) {
        made.button = AddWidget<Button>(made);
        made.color = Colors::Red;
        made.materials = {paint};
    });
    swatch.button->onClick.Raise();
    RunFor(0.25f);
    EXPECT_NEAR(paint->GetColor("_DiffuseColor").r, 0.75f, 0.05f);
    RunFor(0.3f);
    EXPECT_EQ(paint->GetColor("_DiffuseColor").r, 1.f);
}

}  // namespace
}  // namespace Testing
