#include <set>

#include "core/Layers.h"
#include "engine/camera/Framing.h"
#include "engine/host/App.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Typeface.h"
#include "gameplay/racing/AIBikeController.h"
#include "hud/notifications/GP_UINotificationManager.h"
#include "hud/popups/UIMissionRequest.h"
#include "support/Ads.h"
#include "support/Levels.h"
#include "support/Screens.h"

namespace Testing {
namespace {

/// The pixels that the player's bike and rider span.
Rect Seen() {
    const Bounds box = ShownMeshBounds(PlayersBike().mGameObject());
    Vec2 low{Infinity}, high{-Infinity};
    for (const Vec3& corner : box.Corners()) {
        const Vec2 pixel{Camera::main()->WorldToScreenPoint(corner)};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

/// The pixels that a count's glyphs fill, as it is drawn now: as wide as it is set, and as tall as a capital.
Rect Ink(const Text& count) {
    const Rect box = count.rectTransform().screenRect();
    const Vec2 pixelsPerUnit = box.size / count.rectTransform().size();
    const Vec2 ink = Vec2{count.textRect().size.x, Typeface::CapHeight * count.style.size} * pixelsPerUnit;
    return {box.center() - ink * 0.5f, ink};
}

/// Whatever solid lies between the camera and the middle of the player's bike. Cast from the bike, since a ray does
/// not hit a collider that it starts inside, and a camera standing in a post is the fault to see.
std::optional<RayHit> InTheWay() {
    const Vec3 middle = ShownMeshBounds(PlayersBike().mGameObject()).center();
    const Vec3 away = Camera::main()->transform().position() - middle;
    return Physics::Raycast(middle, Normalized(away), Length(away),
                            Layers::Mask(Layers::Scenery, Layers::Traffic, Layers::Prop));
}

/// Starts the level as an accepted offer does, as its stage's and the game's current level; false when the run does not
/// reach its count.
bool ReadyToCount(const std::string& levelId) {
    const auto level = FindLevel(levelId);
    GameplayController::currentStageLevel = level;
    DataManager::StageDatas->setCurrentLevel(level);
    GameStateManager::Restart();
    return Reaches(GameState::Ready);
}

/// A start on a racing grid, one under a start gantry and one in a street lined with shops, at each shape of screen.
class MissionStart : public testing::TestWithParam<std::tuple<std::string, ScreenShape>> {};

/// The start's camera swings round the bike while each count lands large over the road, and hands over to the chase
/// camera at "GO!". Every frame of the count is looked at, from the one in which a number lands at its largest.
TEST_P(MissionStart, KeepsTheRiderInSightAndClearOfEveryCountAndOfTheSpeedDial) {
    const auto& [levelId, shape] = GetParam();
    RideWithTheBannerAt(shape);
    RunFor(0.5f);
    ASSERT_TRUE(IsInSight("BannerAd"));
    ASSERT_TRUE(ReadyToCount(levelId));

    const UICountdownText& countdown = *GP_UINotificationManager::instance->countdownText;
    const Text& count = *countdown.transform().FindDeep("Count")->object().GetComponent<Text>();
    const RectTransform& dial = *Scenes::FindObject("Cluster")->GetComponent<RectTransform>();
    ASSERT_TRUE(RunUntil([&] { return countdown.object().activeInHierarchy(); }));
    std::set<std::string> counted;
    for (; countdown.object().activeInHierarchy(); RunFrames()) {
        if (count.color.a < 0.5f) continue;
        counted.insert(count.text());
        const Rect rider = Seen();
        EXPECT_FALSE(rider.Overlaps(Ink(count))) << "under \"" << count.text() << "\"";
        EXPECT_FALSE(rider.Overlaps(dial.screenRect())) << "under the dial at \"" << count.text() << "\"";
        EXPECT_FALSE(rider.Overlaps(ScreenRectOf("BannerAd"))) << "under the banner at \"" << count.text() << "\"";
        const auto hit = InTheWay();
        EXPECT_FALSE(hit) << "behind " << (hit ? hit->collider->object().name : "") << " at \"" << count.text() << "\"";
    }
    EXPECT_THAT(counted, testing::ElementsAre("1", "2", "3", "GO!"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, MissionStart,
                         testing::Combine(testing::Values("racing_1", "jumpcrash_1", "delivery_1"),
                                          testing::Values(Screen16x9, Screen20x9, Screen4x3, OnAPhone(Screen16x9),
                                                          OnAPhone(Screen20x9), OnAPhone(Screen4x3))),
                         [](const auto& row) {
                             return std::get<0>(row.param) + "_" +
                                    ShapeName(testing::TestParamInfo(std::get<1>(row.param), row.index));
                         });

class RaceStart : public testing::TestWithParam<ScreenShape> {};

/// The rivals stand on the grid ahead of the player, who starts last: from the first count the start's camera looks
/// along the grid past him, so that he sees whom he races before "GO!".
TEST_P(RaceStart, ShowsTheRivalsOnTheGridAheadOfTheRiderFromTheFirstCount) {
    RideWithTheBannerAt(GetParam());
    ASSERT_TRUE(ReadyToCount("racing_1"));

    const UICountdownText& countdown = *GP_UINotificationManager::instance->countdownText;
    const Text& count = *countdown.transform().FindDeep("Count")->object().GetComponent<Text>();
    ASSERT_TRUE(RunUntil([&] { return countdown.object().activeInHierarchy() && count.color.a >= 0.5f; }));
    const std::vector<Ref<AIBikeController>> rivals = Scenes::FindComponents<AIBikeController>();
    ASSERT_GE(rivals.size(), 4u);
    const Rect screen{{}, App::screenSize};
    for (; count.text() != "GO!"; RunFrames()) {
        const auto inSight = std::ranges::count_if(rivals, [&](const Ref<AIBikeController>& rival) {
            const Vec3 middle = ShownMeshBounds(rival->connector->object()).center();
            const Vec3 pixel = Camera::main()->WorldToScreenPoint(middle);
            return pixel.z > 0.f && screen.Contains(Vec2{pixel});
        });
        // The nearest rows are in sight; the furthest may stand behind the nearer ones or the gantry.
        EXPECT_GE(inSight, 3) << "rivals in sight at \"" << count.text() << "\"";
        if (inSight < 3) break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, RaceStart,
                         testing::Values(Screen16x9, Screen20x9, Screen4x3, OnAPhone(Screen20x9), OnAPhone(Screen4x3)),
                         ShapeName);

/// The camera and a thrown rider keep out of what is solid: the start gantry's steel is, where it stands over a run-up.
TEST(StartGate, HasSolidLegsAndBanner) {
    RideWithTheBannerAt(Screen16x9);
    const auto level = FindLevel("jumpcrash_1");
    GameplayController::currentStageLevel = level;
    GameplayController::currentStage->setCurrentLevel(level);
    GameStateManager::Restart();
    ASSERT_TRUE(Reaches(GameState::Ready));
    const Transform& gate = Scenes::FindObject("Start")->transform();
    const Vec3 middle = gate.TransformPoint({0.f, 3.f, 0.f});
    for (const Vec3& way : {gate.right(), -gate.right(), Axis::Up}) {
        const auto hit = Physics::Raycast(middle, way, 20.f, Layers::drivable);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->object(), &gate.object());
    }
}

class MissionOfferCard : public testing::TestWithParam<ScreenShape> {};

/// The offer's card at the top moves the chase camera, and the rider rides on under it: he stands below it, in the
/// middle, and never beside it at the edge of a wide screen against the minimap.
TEST_P(MissionOfferCard, StandsTheRiderBelowTheCardInTheMiddleClearOfTheMinimap) {
    RideWithTheBannerAt(GetParam());
    // As a player who rides into the beacon sees it: the chase camera still swings round behind the bike.
    const Transform& beacon = Scenes::FindObject("TimeChallengePoint")->transform();
    PlayersBike().SetPosition(beacon.position(), beacon.rotation());
    ASSERT_TRUE(RunUntil([] { return UIMissionRequest::isShow; }, 3.f));
    RunFor(0.4f);
    ASSERT_TRUE(UIMissionRequest::isShow);

    const Rect card = Scenes::FindComponent<UIMissionRequest>()
                          ->transform()
                          .FindDeep("Panel")
                          ->object()
                          .GetComponent<RectTransform>()
                          ->screenRect();
    // Below the card and in the middle of the band under it, as the card stands in the middle of the screen's width.
    const Rect rider = Seen();
    EXPECT_LT(rider.max().y, card.min.y);
    EXPECT_GT(rider.center().x, card.min.x);
    EXPECT_LT(rider.center().x, card.max().x);
    EXPECT_FALSE(rider.Overlaps(Scenes::FindObject("Minimap")->GetComponent<RectTransform>()->screenRect()));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, MissionOfferCard,
                         testing::Values(Screen16x9, Screen20x9, Screen4x3, OnAPhone(Screen16x9), OnAPhone(Screen20x9)),
                         ShapeName);

}  // namespace
}  // namespace Testing
