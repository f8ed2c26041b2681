/*
 * Checks that a two-bone limb follows its target and that an animator plays a clip with events and
 * goes on to the next state. Both tests build their objects in code and advance frames by hand,
 * then read the bones' positions or the events fired.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

TEST(Animation, ALimbReachesItsTargetBendingTowardItsHintOrStretchesForIt) {
    SceneObject& figure = SceneObject::Create("Figure");
    const Animator& skeleton = BuildHumanoidSkeleton(figure);
    const Transform& knee = *skeleton.GetBone(HumanBone::LeftLowerLeg);
    const Ref<Transform> foot = skeleton.GetBone(HumanBone::LeftFoot);
    Transform& target = figure.AddChild("Target", {-0.1f, 0.4f, 0.f}).transform();
    auto& leg = figure.AddComponent<Rig>().Add<TwoBoneConstraint>(foot);
    leg.sources = {{target}};
    leg.hint = figure.AddChild("Hint", {-1.f, 0.6f, 0.f}).transform();
    figure.SetActive(true);
    RunFrames();
    EXPECT_LT(Distance(foot->position(), target.position()), 0.001f);
    EXPECT_LT(knee.position().x, -0.35f);

    // Five units ahead is out of reach: the leg points straight at the target and the foot stops
    // at 0.83.
    target.setPosition({-0.1f, 0.91f, 5.f});
    RunFrames();
    EXPECT_LT(Distance(foot->position(), {-0.1f, 0.91f, 0.83f}), 0.001f);
}

TEST(Animation, AClipFiresEachEventOnceEvenInALongFrameAndRestartsWhenShownAgain) {
    std::string fired;
    auto& animator = Spawn<Animator>([&](Animator& made) {
        AnimationClip& count = made.states["count"];
        count.length = 0.3f;
        count.events = {{0.1f, [&] { fired += "a"; }}, {0.2f, [&] { fired += "b"; }}};
        count.next = "rest";
        made.defaultState = "count";
    });
    // One 4 s frame passes the whole 0.3 s clip, yet each event fires once.
    RunFrames(3, 4.f);
    EXPECT_EQ(fired, "ab");
    EXPECT_EQ(animator.state(), "rest");

    animator.object().SetActive(false);
    animator.object().SetActive(true);
    // Hiding and showing starts "count" anew; 0.15 s reach the event at 0.1 s but not the one at
    // 0.2 s.
    RunFor(0.15f);
    EXPECT_EQ(fired, "aba");
}

}  // namespace
}  // namespace Testing
