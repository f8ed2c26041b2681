/*
 * Covers small helpers: the main thread queue, object pool, text and date formatting, number
 * counting, colours, canvas scaling, interface hiding and flying particles. Each test builds just
 * the objects it needs. Several separate what holds right after a call from what holds once frames
 * have run, so moving a RunFrames or RunFor changes what is being tested.
 */
#include <thread>

#include "core/layout/HideUI.h"
#include "core/layout/ScreenUtils.h"
#include "core/util/ColorBlock.h"
#include "core/util/ColorExtend.h"
#include "core/util/DateTimeConverter.h"
#include "core/util/MainThreadDispatcher.h"
#include "core/util/ObjectPool.h"
#include "core/util/ParticleLockAt.h"
#include "core/util/StringExtend.h"
#include "core/util/TextExtension.h"
#include "core/util/TransformExtend.h"
#include "engine/host/App.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

TEST(WorkQueue, RunsAWorkersActionsInOrderAndGoesOnPastAnError) {
    ASSERT_TRUE(MainThreadDispatcher::IsExist());
    ExpectError("broken");
    std::string ran;
    std::thread([&] {
        // The inner action is queued only when the outer one runs, behind the digits already
        // waiting, hence "123nested". Enqueue must therefore accept calls from inside a running
        // action.
        MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { ran += "nested"; }); });
        MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
        for (const char digit : {'1', '2', '3'}) MainThreadDispatcher::Enqueue([&ran, digit] { ran += digit; });
    }).join();
    // The worker has finished, yet nothing has run: actions wait for a frame on the main thread.
    EXPECT_EQ(ran, "");
    RunFrames();
    EXPECT_EQ(ran, "123nested");
}

TEST(Pool, ClearingAParentKeepsWhatThePoolSpawnedAndDestroysTheRest) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Template recipe("Pooled", [](SceneObject&) {});
    const Ref<SceneObject> pooled = ObjectPool::Spawn(recipe, parent.transform()), plain = parent.AddChild("Plain");
    // The parent reports no children at once, although the plain child is really destroyed only
    // with the next frame.
    EXPECT_EQ(TransformExtend::ClearChild(parent.transform()).childCount(), 0);
    RunFrames();
    EXPECT_FALSE(plain);
    // The same address shows that the pooled object was returned for reuse and not destroyed with
    // its sibling.
    EXPECT_EQ(&ObjectPool::Spawn(recipe), pooled.get());
}

TEST(Texts, IdsColoursAndCountdownsHaveTheirFixedForms) {
    // Hyphen and space become underscores while the tab stays. Lower-casing goes beyond ASCII: Ä
    // turns into ä and the dotless ı into a plain i.
    EXPECT_EQ(StringExtend::RegexToId("Ad-Free BONUS\tÄı"), "ad_free_bonus\täi");
    // The tag always ends in FF here, although the colour passed in is half transparent.
    EXPECT_EQ(ColorExtend::ConvertStringColor("x", Colors::Red.WithAlpha(0.5f)), "<color=#FF0000FF>x</color>");

    // Fixes the clock at noon on 9 March 2024. Hours appear only when there are some, slashed
    // dates with the year last are read month first, and whole days are dropped: 24 hours and 5
    // minutes give "05:00". A past moment, an impossible date or plain words give an empty text.
    WallClock::SetVirtual(WallClock::ToTicks({2024, 3, 9, 12}));
    const std::pair<const char*, const char*> countdowns[] = {{"2024-03-09 12:01:15", "01:15"},
                                                              {"3/9/2024 15:02:05", "03:02:05"},
                                                              {"2024/03/10 12:05", "05:00"},
                                                              {"2024-03-09", ""},
                                                              {"2025-02-30", ""},
                                                              {"soon", ""}};
    for (const auto& [moment, left] : countdowns)
        EXPECT_EQ(DateTimeConverter::ToCountDown(DateTimeConverter::ToDateTime(moment)), left) << moment;
}

TEST(Texts, ASecondCountDropsTheFirstOnesAction) {
    auto& label = Spawn<Text>();
    std::string done;
    TextExtension::DONumber(label, 0.f, 100.f, [&] { done += "first"; });
    RunFor(0.2f);
    TextExtension::DONumber(label, 100.f, 1234.f, [&] { done += "second"; });
    // The second count takes over at once and shows its own start value, not the point the first
    // had reached.
    EXPECT_EQ(label.text(), "100");
    RunFor(0.62f);
    EXPECT_EQ(label.text(), "1234");
    // The final number is shown while the label is still enlarged; the action runs only later,
    // within the following 0.4 seconds.
    EXPECT_GT(label.transform().localScale().x, 1.f);
    RunFor(0.4f);
    EXPECT_EQ(done, "second");
}

TEST(Colours, OneRenderersColourLeavesTheSharedMaterialAlone) {
    const auto shared = Material::Matte();
    auto& renderer = Spawn<MeshRenderer>([&](MeshRenderer& each) { each.material = shared; });
    ColorExtend::SetAlpha(renderer, 0.5f);
    // The renderer has to get a material of its own for this, since the shared one must still be
    // white at the end.
    EXPECT_EQ(renderer.material->color().a, 0.5f);
    for (const int outOfRange : {12, -2}) {
        auto& block = Spawn<ColorBlock>([&](ColorBlock& each) { each.rend = renderer, each.indexColor = outOfRange; });
        // An index past either end falls back to the first colour. It goes into the renderer's
        // overrides, so no material is touched.
        EXPECT_EQ(renderer.overrides.GetColor(Property::Color), block.colors[0]);
    }
    EXPECT_EQ(shared->color(), Colors::White);
}

TEST(ScreenShape, ChoosesTheCanvasMatch) {
    auto& scaler = Spawn<CanvasScaler>();
    scaler.object().AddComponent<ScreenUtils>();
    // In this table the match rises with the ratio of long to short side, whichever way the screen
    // is turned: 1.33 gives 0, 1.78 gives 0.6, 2.22 gives 0.8 and 2.37 gives 1.
    const std::pair<Vec2, float> screens[] = {
        {{1920, 1080}, 0.6f}, {{1080, 2400}, 0.8f}, {{1024, 768}, 0.f}, {{2560, 1080}, 1.f}, {{1000, 1000}, 0.f}};
    for (const auto& [size, match] : screens) {
        App::screenSize = size;
        RunFrames();
        EXPECT_EQ(scaler.matchWidthOrHeight, match) << size.x << " x " << size.y;
    }
}

TEST(HiddenInterface, AlsoHidesWhatAppearsMeanwhile) {
    auto& toggle = Spawn<Toggle>();
    Spawn<HideUIManager>([&](HideUIManager& manager) { manager.toggle = toggle; });
    RunFrames();
    toggle.setOn(true);
    // Created after the toggle was switched, so it missed the change and must ask for the current
    // state as it appears.
    auto& late = Spawn<HideUIListener>();
    EXPECT_EQ(late.GetComponent<CanvasGroup>()->alpha, 0.f);
    toggle.setOn(false);
    EXPECT_EQ(late.GetComponent<CanvasGroup>()->alpha, 1.f);
}

TEST(FlyingParticles, AreLeftAloneUntilTheirLastSecondAndThenArrive) {
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& each) {
        each.playOnEnable = each.loop = false;
        each.startLifetime = 2.f;
        // With no speed of their own the particles stay at the origin, so any movement comes from
        // the pull.
        each.startSpeed = 0.f;
        each.bursts = {{.count = 3}};
    });
    auto& pull = system.object().AddComponent<ParticleLockAt>();
    int arrived = 0;
    pull.OnEmitDone.Subscribe(pull, [&](int) { ++arrived; });
    Transform& target = SceneObject::Create("Target").transform();
    target.setPosition({5.f, 3.f, 0.f});

    pull.Emit({}, target);
    // At 0.9 of 2 seconds, 1.1 remain and the pull has not begun. At 1.7 seconds all three have
    // arrived, before their lifetime runs out.
    RunFor(0.9f);
    EXPECT_EQ(system.particles.at(0).position, Vec3());
    RunFor(0.8f);
    EXPECT_EQ(arrived, 3);
}

}  // namespace
}  // namespace Testing
