#include "engine/camera/CameraBrain.h"
#include "engine/camera/Framing.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/host/App.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "support/Fixture.h"
#include "support/Screens.h"

namespace Testing {
namespace {

TEST(ScreenCover, TheFreePartsOfTheScreenAreThoseThatCannotGrowWithoutMeetingACover) {
    const Rect screen{{}, {1280.f, 720.f}};
    const Rect banner{{}, {1280.f, 60.f}};
    const Rect panel{{830.f, 80.f}, {425.f, 560.f}};
    const Rect advert{{67.f, 220.f}, {420.f, 280.f}};
    const Rect card{{380.f, 460.f}, {520.f, 260.f}};
    struct Case {
        std::vector<Rect> covers;
        std::vector<Rect> free;
    };
    const Case cases[] = {
        {{}, {screen}},
        {{banner}, {{{0.f, 60.f}, {1280.f, 660.f}}}},
        {{card}, {{{0.f, 0.f}, {1280.f, 460.f}}, {{0.f, 0.f}, {380.f, 720.f}}, {{900.f, 0.f}, {380.f, 720.f}}}},
        {{Rect{{-100.f, -100.f}, {1480.f, 920.f}}}, {}},
    };
    for (const auto& [covers, free] : cases)
        EXPECT_THAT(ScreenCover::FreeRects(screen, covers), testing::UnorderedElementsAreArray(free));

    const std::vector<Rect> covers{banner, panel, advert};
    const std::vector<Rect> free = ScreenCover::FreeRects(screen, covers);
    EXPECT_THAT(free, testing::Contains(Rect{{487.f, 60.f}, {343.f, 660.f}})) << "between the advert and the panel";
    EXPECT_THAT(free, testing::Contains(Rect{{0.f, 640.f}, {1280.f, 80.f}})) << "above both";
}

/// Where the points land, in shares of the picture, once the camera has moved by `shift`.
std::vector<Vec2> Landing(const std::vector<Vec3>& points, Vec3 shift, float fieldOfView, float aspect) {
    const float tanY = std::tan(fieldOfView * 0.5f * DegToRad);
    std::vector<Vec2> shares;
    for (const Vec3& point : points) {
        const Vec3 seen = point - shift;
        shares.push_back(Vec2{seen.x / (tanY * aspect), seen.y / tanY} / seen.z * 0.5f + 0.5f);
    }
    return shares;
}

TEST(Framing, MovesTheCameraAsLittleAsItCanAndBackOnlyWhenTheSubjectDoesNotFit) {
    const std::vector<Vec3> box{{-1.f, -0.5f, 6.f}, {1.f, 1.2f, 6.f}, {-1.f, 1.2f, 7.f}, {1.f, -0.5f, 7.f}};
    const Rect whole{{}, {1.f, 1.f}};
    EXPECT_EQ(ShiftToFit(box, 50.f, 16.f / 9.f, whole), Vec3{}) << "already in sight";

    for (const float aspect : {4.f / 3.f, 20.f / 9.f}) {
        for (const Rect& free : {Rect{{0.55f, 0.1f}, {0.4f, 0.8f}}, Rect{{0.4f, 0.05f}, {0.2f, 0.3f}}}) {
            const Vec3 shift = ShiftToFit(box, 50.f, aspect, free);
            float widest = 0.f;
            for (const Vec2& share : Landing(box, shift, 50.f, aspect)) {
                EXPECT_TRUE(Rect(free.min - 1e-4f, free.size + 2e-4f).Contains(share)) << share.x << ", " << share.y;
                widest = std::max(widest, std::max(std::abs(share.x - free.center().x) * 2.f / free.size.x,
                                                   std::abs(share.y - free.center().y) * 2.f / free.size.y));
            }
            if (shift.z < 0.f) EXPECT_NEAR(widest, 1.f, 1e-3f) << "no further back than it must";
        }
    }
}

class FramedCamera : public testing::Test {
protected:
    FramedCamera() {
        AddUi();
        view.AddComponent<CameraBrain>();
        view.SetActive(true);
        Spawn<VirtualCamera>([&](VirtualCamera& framed) {
            framed.transform().setPosition({0.f, 1.f, -6.f});
            framed.lookAt = target.transform();
            framing = framed.object().AddComponent<Framing>();
            framing->subject = [this] {
                return Bounds{target.transform().position() - Vec3{1.f, 0.f, 0.3f},
                              target.transform().position() + Vec3{1.f, 1.6f, 0.3f}};
            };
        });
    }

    void AddUi() {
        Canvas& canvas = MakeCanvas(ui.AddChild("Canvas"), 0);
        panel = AddRect(canvas, "Panel", At(Align::Right, {}, {900.f, 1080.f})).object().AddComponent<ScreenCover>();
        ui.SetActive(true);
    }

    /// The subject's corners on the screen, in pixels.
    std::vector<Vec2> Seen() const {
        std::vector<Vec2> pixels;
        for (const Vec3& corner : framing->subject().Corners()) pixels.emplace_back(camera.WorldToScreenPoint(corner));
        return pixels;
    }

    /// Whether any of the subject's corners lies on the cover.
    bool Hides(const ScreenCover& cover) const {
        const Rect rect = cover.GetComponent<RectTransform>()->screenRect();
        return std::ranges::any_of(Seen(), [&](Vec2 pixel) { return rect.Contains(pixel); });
    }

    SceneObject& ui = SceneObject::Create("Ui");
    SceneObject& view = SceneObject::Create("View");
    Camera& camera = view.AddComponent<Camera>();
    Component& target = Spawn<Component>();
    Ref<ScreenCover> panel;
    Ref<Framing> framing;
};

TEST_F(FramedCamera, KeepsItsSubjectOutOfAPanelAtEveryShapeOfScreenAndLetsItBackWhenThePanelGoes) {
    // Each shape a change from the one before, back to the window's own at the end.
    for (const ScreenShape& screen : PlayersScreens | std::views::reverse) {
        App::screenSize = screen.size;
        RunFor(2.f);
        for (const Vec2& pixel : Seen())
            EXPECT_LT(pixel.x, panel->GetComponent<RectTransform>()->screenRect().min.x) << screen.name;
    }
    panel->object().SetActive(false);
    RunFor(2.f);
    EXPECT_NEAR(view.transform().position().x, 0.f, 0.01f);
}

TEST_F(FramedCamera, APanelThatComesUpPushesTheViewAsideAtOnceWhetherOrNotABannerIsUp) {
    App::screenSize = {1024.f, 768.f};
    Canvas& canvas = *ui.GetComponentInChildren<Canvas>();
    auto& banner = AddRect(canvas, "Banner", Band(Align::Bottom, 90.f)).object().AddComponent<ScreenCover>();
    banner.kind = ScreenCover::Advert;
    for (const bool bannerIsUp : {false, true}) {
        banner.object().SetActive(bannerIsUp);
        panel->object().SetActive(false);
        RunFor(1.f);
        panel->object().SetActive(true);
        RunFrames(2);
        EXPECT_FALSE(Hides(*panel)) << "from its first frame" << (bannerIsUp ? ", with the banner up" : "");
    }
}

TEST_F(FramedCamera, ACompanionCoverIsAvoidedOnlyOnceAPanelHasMovedTheView) {
    App::screenSize = {2400.f, 1080.f};
    framing->covers = ScreenCover::Dialog;
    framing->companions = ScreenCover::Controls;
    Canvas& canvas = *ui.GetComponentInChildren<Canvas>();
    auto& keys =
        AddRect(canvas, "Keys", At(Align::Bottom, {-150.f, 0.f}, {500.f, 560.f})).object().AddComponent<ScreenCover>();
    keys.kind = ScreenCover::Controls;
    panel->object().SetActive(false);
    RunFor(2.f);
    EXPECT_NEAR(view.transform().position().x, 0.f, 0.01f) << "the keys alone leave the view as it was aimed";
    EXPECT_TRUE(Hides(keys));

    panel->object().SetActive(true);
    RunFor(2.f);
    EXPECT_FALSE(Hides(*panel));
    EXPECT_FALSE(Hides(keys));
}

TEST_F(FramedCamera, ACentredViewTakesInTheSurroundingsWhereTheyFitAndLeaveTheSubjectLarge) {
    App::screenSize = {1280.f, 720.f};
    framing->centring = Framing::Centring{};
    const Rect free = ScreenCover::FreeRects(ScreenCover::Every).at(0);
    // A carton lying beside the subject, with a subject that may be small or must stay large, and then a spread far
    // too wide for any shot.
    struct Case {
        float across;
        float leastSubjectShare;
        bool cartonShown;
    };
    for (const auto& [across, least, cartonShown] :
         {Case{3.f, 0.3f, true}, Case{3.f, 0.8f, false}, Case{400.f, 0.3f, false}}) {
        const Bounds beside{Vec3{-across, 0.f, -0.5f}, Vec3{-across + 1.f, 1.f, 0.5f}};
        framing->centring->surroundings = [beside](const Bounds&) { return beside; };
        framing->centring->leastSubjectShare = least;
        RunFor(2.f);
        EXPECT_FALSE(Hides(*panel)) << across;
        Vec2 lowest{Infinity}, highest{-Infinity};
        for (const Vec2& pixel : Seen()) {
            EXPECT_TRUE(Rect({}, App::screenSize).Contains(pixel)) << across;
            std::tie(lowest, highest) = std::pair(glm::min(lowest, pixel), glm::max(highest, pixel));
        }
        const Vec2 spans = (highest - lowest) / free.size;
        EXPECT_GE(std::max(spans.x, spans.y), least - 0.01f) << across << " " << least;
        const Vec2 carton{camera.WorldToScreenPoint(beside.center())};
        EXPECT_EQ(Rect(free.min, free.size).Contains(carton), cartonShown) << across << " " << least;
    }
}

TEST_F(FramedCamera, ACentredViewKeepsToAPartAcrossTheMiddleUnlessSeenAtItsPitchItsSubjectShowsLargerInAStrip) {
    App::screenSize = {1280.f, 720.f};
    // A panel over all but a narrow column on the left and a wider strip along the top.
    panel->GetComponent<RectTransform>()->setPlace(At(Align::BottomRight, {}, {1536.f, 756.f}));
    // Room round the subject that the column takes in with it, and the strip does not.
    const auto room = [](const Bounds& subject) {
        return Bounds{subject.min - Vec3{0.5f, 0.f, 0.5f}, subject.max + Vec3{0.5f, 0.f, 0.5f}};
    };
    struct Case {
        std::optional<float> pitch;
        bool withRoom;
        bool inTheColumn;
    };
    for (const auto& [pitch, withRoom, inTheColumn] :
         {Case{{}, false, true}, Case{{}, true, true}, Case{45.f, false, false}, Case{45.f, true, false}}) {
        framing->centring = Framing::Centring{.pitch = pitch};
        if (withRoom) framing->centring->surroundings = room;
        RunFor(2.f);
        for (const Vec2& pixel : Seen())
            EXPECT_EQ(pixel.x < 1280.f * 0.2f, inTheColumn) << pitch.has_value() << withRoom;
        if (!pitch) continue;
        // Seen at its pitch, from higher up, though it is framed above the middle of the picture.
        const Vec3 towardIt = framing->subject().center() - view.transform().position();
        EXPECT_NEAR(Angle(towardIt, Flat(towardIt)), *pitch, 2.f);
        for (const Vec2& pixel : Seen()) EXPECT_GT(pixel.y, 720.f * 0.7f) << "in the strip";
    }
}

TEST_F(FramedCamera, ACentredViewThatLooksDownOverAnObstacleNeverLooksPastStraightDown) {
    App::screenSize = {1280.f, 720.f};
    panel->object().SetActive(false);
    framing->centring = Framing::Centring{.fill = 0.3f, .pitch = 60.f};
    framing->GetComponent<VirtualCamera>()->obstacleLayers = 1;
    // A roof from behind the camera to just short of the subject: it hides the subject from the camera's side however
    // steeply the view looks down, and not from beyond straight down, where the view would be upside down.
    Spawn<BoxCollider>([](BoxCollider& roof) {
        roof.center = {0.f, 3.9f, -10.1f};
        roof.size = {40.f, 0.2f, 20.f};
    });
    RunFor(2.f);
    EXPECT_GT(view.transform().up().y, 0.f);
    for (const Vec2& pixel : Seen()) EXPECT_TRUE(Rect({}, App::screenSize).Contains(pixel));
}

TEST_F(FramedCamera, ACentredViewStandsClearOfAPostInFrontOfItThatIsNotInTheWayOfItsSubject) {
    App::screenSize = {1024.f, 768.f};
    // A card in the middle of the screen, as a prize is shown.
    panel->GetComponent<RectTransform>()->setPlace(At(Align::Center, {}, {900.f, 600.f}));
    framing->centring = Framing::Centring{};
    framing->GetComponent<VirtualCamera>()->obstacleLayers = 1;
    RunFor(2.f);
    // A post across the middle of the picture, behind the card but for its ends, a little in front of the camera and
    // clear of the way to the subject, which is seen beside the card.
    const Transform& seen = view.transform();
    const Vec3 middle = seen.position() + seen.forward() * 1.2f;
    Spawn<BoxCollider>([middle](BoxCollider& post) {
        post.center = middle;
        post.size = {0.3f, 8.f, 0.3f};
    });
    RunFor(2.f);
    EXPECT_FALSE(Hides(*panel));
    float nearestSeen = Infinity;
    for (float height = -4.f; height <= 4.f; height += 0.25f) {
        const Vec3 point = middle + Axis::Up * height;
        const Vec3 landing = camera.WorldToScreenPoint(point);
        if (landing.z > 0.f && Rect({}, App::screenSize).Contains(Vec2{landing}))
            nearestSeen = std::min(nearestSeen, Distance(point, seen.position()));
    }
    // Nearer the subject than the camera, the post would be part of the shot.
    const float toSubject = Distance(framing->subject().ClosestPoint(seen.position()), seen.position());
    EXPECT_GT(nearestSeen, std::min(3.f, toSubject * 0.5f)) << "metres from the camera to the post in its picture";
}

TEST_F(FramedCamera, ACoverThatKeepsTheSubjectBelowItKeepsItFromBesideItToo) {
    App::screenSize = {1280.f, 720.f};
    panel->object().SetActive(false);
    Canvas& canvas = *ui.GetComponentInChildren<Canvas>();
    // Left of the subject, down to below its top.
    auto& count =
        AddRect(canvas, "Count", At(Align::Top, {-500.f, 0.f}, {300.f, 500.f})).object().AddComponent<ScreenCover>();
    count.keepsSubjectBelow = true;
    RunFor(2.f);
    const Rect drawn = count.GetComponent<RectTransform>()->screenRect();
    EXPECT_THAT(ScreenCover::Shown(ScreenCover::Every),
                testing::ElementsAre(Rect{{0.f, drawn.min.y}, {App::screenSize.x, drawn.size.y}}));
    for (const Vec2& pixel : Seen()) EXPECT_LT(pixel.y, drawn.min.y);
}

TEST_F(FramedCamera, ASubjectDriftingBetweenTwoPartsThatAskAsMuchStaysInTheOneItIsFramedIn) {
    App::screenSize = {1280.f, 720.f};
    panel->GetComponent<RectTransform>()->setPlace(At(Align::Center, {}, {900.f, 1080.f}));
    framing->keptPartShare = 0.8f;
    target.transform().setPosition({-0.1f, 0.f, 0.f});
    RunFor(1.f);
    const bool onTheLeft = Seen().front().x < 640.f;
    for (const float x : {0.1f, -0.1f, 0.1f}) {
        target.transform().setPosition({onTheLeft ? x : -x, 0.f, 0.f});
        RunFor(0.5f);
        EXPECT_FALSE(Hides(*panel));
        EXPECT_EQ(Seen().front().x < 640.f, onTheLeft);
    }
}

TEST_F(FramedCamera, ACentredViewStaysInThePartItFramesItsSubjectInWhileAnotherShowsItAboutAsLarge) {
    App::screenSize = {1280.f, 720.f};
    // A card down the middle: the parts either side show the subject alike.
    panel->GetComponent<RectTransform>()->setPlace(At(Align::Center, {}, {900.f, 1080.f}));
    framing->centring = Framing::Centring{.pitch = 20.f};
    RunFor(1.f);
    const bool onTheLeft = Seen().front().x < 640.f;
    for (float x = -0.5f; x <= 0.5f; x += 0.1f) {
        target.transform().setPosition({x, 0.f, x * 0.5f});
        RunFor(0.2f);
        EXPECT_FALSE(Hides(*panel)) << x;
        EXPECT_EQ(Seen().front().x < 640.f, onTheLeft) << x;
    }
}

TEST_F(FramedCamera, ACentredViewFitsASubjectThatFillsLittleOfItsBoxByItsOutline) {
    App::screenSize = {1280.f, 720.f};
    // A low body half as wide as its box, as a rider lying aslant across the box round his limbs.
    const auto body = [this] {
        const Vec3 at = target.transform().position();
        return Bounds{at - Vec3{0.5f, 0.f, 0.1f}, at + Vec3{0.5f, 0.3f, 0.1f}};
    };
    framing->outline = [body] {
        const auto corners = body().Corners();
        return std::vector<Vec3>(corners.begin(), corners.end());
    };
    const Rect free = ScreenCover::FreeRects(ScreenCover::Every).at(0);
    // Alone, and with room round it that would leave the box large and the body small.
    for (const bool withRoom : {false, true}) {
        framing->centring = Framing::Centring{.leastSubjectShare = 0.8f};
        if (withRoom)
            framing->centring->surroundings = [](const Bounds& subject) {
                return Bounds{subject.min - Vec3{1.5f, 0.f, 1.5f}, subject.max + Vec3{1.5f, 0.f, 1.5f}};
            };
        RunFor(2.f);
        Vec2 lowest{Infinity}, highest{-Infinity};
        for (const Vec3& corner : body().Corners()) {
            const Vec2 pixel{camera.WorldToScreenPoint(corner)};
            EXPECT_TRUE(free.Contains(pixel)) << withRoom;
            std::tie(lowest, highest) = std::pair(glm::min(lowest, pixel), glm::max(highest, pixel));
        }
        const Vec2 spans = (highest - lowest) / free.size;
        EXPECT_GT(std::max(spans.x, spans.y), 0.79f) << withRoom;
    }
}

}  // namespace
}  // namespace Testing
