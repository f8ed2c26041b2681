/*
 * Runs tweens against a scene object and checks the value they set and how often they complete.
 * ToTen supplies the common case, from 0 to 10, and its callbacks write into the fixture, where
 * the tests read the results after stepping time.
 */
#include "support/Fixture.h"

using namespace Testing;

namespace {

struct Tweens : testing::Test {
    SceneObject& target = SceneObject::Create("target");
    float value = 0.f;
    int completions = 0;

    Tween ToTen(float duration = 1.f) {
        return Tween::Value(target, 0.f, 10.f, duration, [this](float v) { value = v; }).OnComplete([this] {
            ++completions;
        });
    }
};

TEST_F(Tweens, ByDefaultTheyEaseOutOnGameTimeEvenWhileTheTargetIsInactive) {
    ToTen();
    RunFor(0.5f);
    // Easing out by the square gives 1 - 0.5 * 0.5 = 0.75 of the way at half time.
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Time::setScale(0.f);
    RunFor(2.f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Time::setScale(1.f);
    RunFor(0.5f);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ThereAreThreeWaysToKillAllThatShareAnId) {
    // The completions add up over the cases, so the one that raises them has to come last.
    const std::tuple<KillMode, float, int> cases[] = {
        {KillMode::Drop, 0.f, 0}, {KillMode::Finish, 10.f, 0}, {KillMode::Complete, 10.f, 2}};
    for (const auto& [mode, end, callbacks] : cases) {
        value = 0.f;
        ToTen().SetId("ramp");
        ToTen().SetId("ramp");
        Tween::KillById("ramp", mode);
        // Longer than either tween, so one that survived the kill would show in the value or the
        // count.
        RunFor(2.f);
        EXPECT_EQ(value, end);
        EXPECT_EQ(completions, callbacks);
    }
}

TEST_F(Tweens, OneOfNoLengthStillCompletesButNotInsideTheCall) {
    ToTen(0.f);
    EXPECT_EQ(completions, 0);
    RunFrames();
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OneDiesSilentlyWithATargetThatItsOwnCallbackDestroys) {
    ToTen().OnUpdate([this] { DestroyNow(target); });
    RunFor(2.f);
    // The first frame's step reaches about 0.33, and nothing may move the value after that.
    EXPECT_LT(value, 1.f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AShakeAndAYoyoEndWhereTheyBegan) {
    Transform& transform = target.transform();
    transform.setLocalPosition({1.f, 2.f, 3.f});
    Tween::ShakePosition(transform, 0.5f, {});
    ToTen(0.2f).SetLoops(2, LoopMode::Yoyo);
    // The yoyo is at its turning point here, while the shake still has 0.3 seconds to go.
    RunFor(0.2f);
    EXPECT_NE(transform.localPosition(), Vec3(1.f, 2.f, 3.f));
    EXPECT_GT(value, 9.f);
    RunFor(1.f);
    // The comparison is exact: the shake must put back the starting position, not merely fade out
    // near it.
    EXPECT_EQ(transform.localPosition(), Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(value, 0.f);
}

TEST_F(Tweens, DelayedCallsIgnoreTheTimeScaleAndInvokedOnesDoNot) {
    auto& component = target.AddComponent<Component>();
    Time::setScale(0.f);
    Tween::Call(target, 0.5f, [this] { ++completions; });
    component.Invoke("late", 0.5f, [this] { completions += 10; });
    component.Invoke("never", 0.5f, [this] { completions += 100; });
    component.CancelInvoke("never");
    // At scale 0 only the delayed call comes due. The invoked one adds its 10 in the next second,
    // and the cancelled one would show as 100 more.
    RunFor(1.f);
    EXPECT_EQ(completions, 1);
    Time::setScale(1.f);
    RunFor(1.f);
    EXPECT_EQ(completions, 11);
}

}  // namespace
