/*
 * Checks how single interface elements show and hide, and how the manager at the root arbitrates
 * between popups. Add builds an inactive element under a root of fixed size; tests then call Show
 * or Hide, run time, and compare status, position and callbacks. Show and Hide take effect partly
 * within the call and partly over later frames, so several checks stand before the first RunFor.
 */
#include "core/ui/UIAnimManager.h"
#include "engine/ui/Builder.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using enum UIAnimStatus;

struct Transitions : ::testing::Test {
    Transitions() { root.object().AddComponent<RectTransform>().setSizeDelta({1080.f, 1920.f}); }

    /// It has never been active.
    UIAnim& Add(NavigationType navigation = NavigationType::None) {
        SceneObject& object = AddRect(root, "Element", Centered({1000.f, 600.f})).object();
        // Switched off before UIAnim is added, so the component's first activation comes from
        // Show.
        object.SetActive(false);
        auto& anim = object.AddComponent<UIAnim>();
        anim.navigation = navigation;
        return anim;
    }

    UIAnimManager& root = Spawn<UIAnimManager>();
};

TEST_F(Transitions, SlidesInAndOutInRealTimeFromItsVeryFirstShow) {
    Time::setScale(0.f);
    UIAnim& anim = Add();
    const auto position = [&] { return anim.GetComponent<RectTransform>()->anchoredPosition(); };
    std::vector<UIAnimStatus> statuses;
    anim.OnAnimStatusChanged.Subscribe(anim, [&](UIAnimStatus status) { statuses.push_back(status); });
    int hides = 0;

    anim.Show({}, {}, [&] { ++hides; });
    // Already in place before any frame runs: half the root's height plus half the element's, 960
    // + 300 = 1260, puts it just below the screen.
    EXPECT_EQ(position(), Vec2(0.f, -1260.f));
    RunFor(0.3f);
    EXPECT_EQ(position(), Vec2());
    EXPECT_TRUE(anim.object().activeSelf());

    anim.Hide();
    RunFor(0.25f);
    EXPECT_EQ(position(), Vec2(0.f, -1260.f));
    EXPECT_FALSE(anim.object().activeSelf());
    EXPECT_THAT(statuses, ElementsAre(IsShowing, IsShow, IsHiding, IsHide));

    anim.Hide([] { FAIL() << "it was hidden already"; });
    // Hiding a hidden element does nothing, so the callback handed to Show stays at its single
    // run.
    anim.Hide({}, true);
    RunFor(0.25f);
    EXPECT_EQ(hides, 1);
}

TEST_F(Transitions, AHideDuringAShowCompletesTheShowFirst) {
    UIAnim& anim = Add().UseFade();
    bool shown = false;
    anim.Show({}, [&] { shown = true; });
    // The pending show is finished inside this call: its callback runs and the status is IsShow
    // before the fade out begins.
    anim.Hide();
    EXPECT_TRUE(shown);
    EXPECT_EQ(anim.status(), IsShow);
    RunFor(0.25f);
    EXPECT_EQ(anim.status(), IsHide);
    EXPECT_EQ(anim.GetComponent<CanvasGroup>()->alpha, 0.f);
}

TEST_F(Transitions, AHidesCallbackMayShowItAgain) {
    UIAnim& anim = Add();
    anim.Show();
    RunFor(0.3f);
    anim.Hide([&] { anim.Show(); });
    // Long enough for both the hide and the new show that its callback starts.
    RunFor(0.6f);
    EXPECT_EQ(anim.status(), IsShow);
    EXPECT_TRUE(anim.object().activeSelf());
}

TEST_F(Transitions, AShowingPopupRefusesOtherPopupsUntilItIsShownOrGone) {
    UIAnim &first = Add(NavigationType::Popup), &second = Add(NavigationType::Popup);
    UIAnim& screen = Add(NavigationType::Screen);
    first.Show();
    second.Show([] { FAIL() << "a refused show drops its callbacks"; });
    screen.Show();
    EXPECT_EQ(second.status(), IsHide);
    EXPECT_EQ(screen.status(), IsShowing);

    // Destroying a popup halfway through its show must release the block and take it off
    // PopupList, or second would be refused again.
    DestroyNow(first.object());
    second.Show();
    RunFor(0.3f);
    EXPECT_EQ(second.status(), IsShow);
    EXPECT_THAT(UIAnimManager::PopupList, ElementsAre(Ref(second)));
}

TEST_F(Transitions, ChildrenFollowTheirParentUnlessTheyOptOut) {
    UIAnim &parent = Add(), &child = Add(), &loner = Add();
    loner.playWithParent = false;
    for (UIAnim* each : {&child, &loner}) each->transform().SetParent(parent.transform());
    parent.Show();
    // Twice the time one show needs, as the child may start only after its parent.
    RunFor(0.6f);
    EXPECT_EQ(child.status(), IsShow);
    EXPECT_EQ(loner.status(), IsHide);
    parent.Hide();
    RunFor(0.5f);
    EXPECT_EQ(child.status(), IsHide);
}

}  // namespace
}  // namespace Testing
