/*
 * Pins down the order in which objects wake, run and die, and how scenes, templates, transforms
 * and events behave along the way. Witness and Ticker write their hooks into the shared log as
 * "object.hook"; a test builds objects, lets frames pass and compares the log with the list it
 * expects. TakeCalls empties the log, which keeps setup out of the next comparison. Destroy and
 * scene loads take effect as frames run, hence the RunFrames calls before many expectations.
 */
#include "engine/scene/Frame.h"
#include "support/Fixture.h"

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each of its hooks, and runs an action in any of them.
struct Witness : Component {
    std::map<std::string, Action> in;

    // The entry is written before the action runs, so it stands ahead of anything the action logs
    // and survives a throw. The contains check keeps operator[] from adding an empty action and
    // calling it.
    void Note(const std::string& hook) {
        calls.push_back(name() + "." + hook);
        if (in.contains(hook)) in[hook]();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Ticker : Witness {
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

TEST(Lifecycle, ASceneWakesDepthFirstAndWhollyBeforeAnyStart) {
    Scenes::Register("Test", [](Scene& scene) {
        // b and a1 get their components before a does, yet a wakes first: the order follows the
        // tree and not the calls here.
        SceneObject& a = scene.Add("a");
        scene.Add("b").AddComponent<Witness>();
        a.AddChild("a1").AddComponent<Witness>();
        a.AddComponent<Witness>();
        SceneObject& hidden = a.AddChild("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Witness>();
    });
    Scenes::LoadAsync("Test", LoadMode::Single);
    RunFrames(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable",
                                         "a.Start", "a1.Start", "b.Start"));

    const Ref<SceneObject> hidden = Scenes::FindObject("hidden", Search::IncludeInactive);
    // On and off again before a frame passes, so Awake runs but Start does not. Start comes after
    // the next activation, and Awake is not repeated.
    hidden->SetActive(true);
    hidden->SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "hidden.OnEnable", "hidden.OnDisable"));
    hidden->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.OnEnable", "hidden.Start"));
}

TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
    struct Runner : Ticker {
        Routine Run() {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("end of frame");
        }
    };
    auto& runner = Spawn<Runner>({}, "o");
    runner.StartRoutine(runner.Run());
    Tween::Call(runner, 0.f, [&] { runner.Note("tween"); });
    Frame::AddSystem(Frame::Stage::Physics, [] { calls.push_back("physics"); });
    Frame::AddSystem(Frame::Stage::Draw, [] { calls.push_back("draw"); });
    // Destroyed before the frame, o and copy get no Start or updates but live until its end: o's
    // routine and tween still run, and OnDisable and OnDestroy come after the end-of-frame
    // routines.
    Destroy(runner.object());
    Destroy(Spawn<Witness>({}, "copy").object());
    Spawn<Ticker>({}, "t");
    TakeCalls();

    Frame::Run(0.03f);
    EXPECT_THAT(TakeCalls(), ElementsAre("t.Start", "t.FixedUpdate", "physics", "t.Update", "o.routine", "o.tween",
                                         "t.LateUpdate", "draw", "o.end of frame", "o.OnDisable", "o.OnDestroy",
                                         "copy.OnDisable", "copy.OnDestroy"));
}

TEST(Lifecycle, ALongFrameIsCappedAndTheFixedStepIsWritable) {
    Spawn<Ticker>({}, "t");
    Frame::Run(5.f);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "t.FixedUpdate"), 16);

    Time::setFixedStep(0.005f);
    RunFrames();
    TakeCalls();
    // One second at 0.005 s makes 200 steps, give or take one for time carried over at either end.
    RunFor(1.f);
    EXPECT_NEAR(std::ranges::count(TakeCalls(), "t.FixedUpdate"), 200, 1);
}

TEST(Lifecycle, AHandleEmptiesAtTheEndOfTheFrameAndNeverFindsASuccessor) {
    const Ref<Witness> witness = Spawn<Witness>();
    Destroy(witness->object());
    EXPECT_TRUE(witness);
    RunFrames();
    // New objects might take over the freed place, and the old handle must still read as empty.
    for (int i = 0; i < 10; ++i) Spawn<Witness>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->name(), std::exception);
}

TEST(Lifecycle, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    ExpectError("(on broken)");
    // Using an empty Ref throws, which ends this Update; the same component's LateUpdate and the
    // other object's Update must still come.
    Spawn<Ticker>([](Ticker& t) { t.in["Update"] = [] { Ref<Transform>()->position(); }; }, "broken");
    Spawn<Ticker>({}, "next");
    RunFrames();
    EXPECT_THAT(calls, testing::IsSupersetOf({"next.Update", "broken.LateUpdate"}));
}

TEST(Lifecycle, ADestroyHookCanRescueAChild) {
    auto& platform = Spawn<Witness>({}, "platform");
    const Ref<SceneObject> passenger = platform.object().AddChild("passenger");
    const Ref<SceneObject> railing = platform.object().AddChild("railing");
    // Children are destroyed after the parent's OnDestroy, so one moved out of the tree in that
    // hook survives. The hook runs although the platform was deactivated beforehand.
    platform.in["OnDestroy"] = [=] { passenger->transform().SetParent({}); };
    platform.object().SetActive(false);
    Destroy(platform.object());
    RunFrames();
    EXPECT_TRUE(passenger);
    EXPECT_FALSE(railing);
}

TEST(Lifecycle, ATemplateWakesWholeInsideInstantiate) {
    Resources::AddTemplate("Things/Crate", [](SceneObject& root) {
        // The child is added after this component, so the hook can name it only if waking waits
        // until the whole tree is built.
        root.AddComponent<Witness>().in["Awake"] = [&root] {
            calls.push_back(root.transform().child(0).object().name);
        };
        root.AddChild("lid");
    });
    EXPECT_EQ(Resources::Load<Curve>("Things/Crate"), nullptr);
    const SceneObject& crate = Resources::LoadTemplate("things/CRATE").Instantiate({1.f, 2.f, 3.f}, {});
    EXPECT_THAT(calls, ElementsAre("Crate.Awake", "lid", "Crate.OnEnable"));
    EXPECT_EQ(crate.transform().position(), Vec3(1.f, 2.f, 3.f));
}

TEST(Lifecycle, ASingleLoadSparesOnlyKeptObjectsAndWaitsForItsActivation) {
    Scenes::Register("First", [](Scene& scene) { scene.Add("kept"), scene.Add("dropped"); });
    Scenes::Register("Second", [](Scene& scene) { scene.Add("second"); });
    Scenes::Register("Beside", [](Scene& scene) { scene.Add("beside"); });
    Scenes::LoadAsync("First", LoadMode::Single);
    RunFrames(3);
    Scenes::KeepAcrossLoads(*Scenes::FindObject("kept"));

    const auto load = Scenes::LoadAsync("Second", LoadMode::Single);
    // Held back, the load stays at 0.9 and the old scene stays in place. Beside is asked for later
    // and must not be swept away when Second takes over.
    load->allowActivation = false;
    Scenes::LoadAsync("Beside", LoadMode::Additive);
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(Scenes::FindObject("dropped"));

    load->allowActivation = true;
    RunFrames(5);
    EXPECT_FALSE(Scenes::FindObject("dropped"));
    for (const char* name : {"kept", "second", "beside"}) EXPECT_TRUE(Scenes::FindObject(name)) << name;
}

TEST(Lifecycle, ASceneBuiltInStepsSleepsUntilWholeAndWakesInOrder) {
    const auto root = [](const char* name) {
        return [name](Scene& scene) { scene.Add(name).AddComponent<Witness>(); };
    };
    // The three builders are spread over frames while progress reads 0, 0.45 and 0.9. Until the
    // scene is whole, even a search that includes inactive objects must not find its parts.
    Scenes::Register("Steps", {root("first"), root("second"), root("third")});
    const auto load = Scenes::LoadAsync("Steps", LoadMode::Additive);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        progress.push_back(load->progress);
        EXPECT_FALSE(Scenes::Find("Steps")) << frame;
        EXPECT_FALSE(Scenes::FindObject("first", Search::IncludeInactive)) << frame;
    }
    EXPECT_THAT(progress, ElementsAre(0.f, 0.45f, 0.9f));
    EXPECT_THAT(calls, IsEmpty());

    RunFrames(2);
    EXPECT_TRUE(load->isDone);
    ASSERT_TRUE(Scenes::Find("Steps"));
    EXPECT_EQ(Scenes::Find("Steps")->roots().size(), 3u);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "third.Awake",
                            "third.OnEnable", "first.Start", "second.Start", "third.Start"));
}

TEST(Lifecycle, ASuspendedGameStandsStill) {
    Spawn<Ticker>();
    RunFrames();
    TakeCalls();
    const float before = Time::realNow();
    Frame::Suspend();
    RunFor(1.f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Time::realNow(), before);
}

TEST(Transforms, WorldPosesFollowTheHierarchyAndSurviveANewParent) {
    SceneObject& parent = SceneObject::Create("parent");
    Transform& child = parent.AddChild("child", {0.f, 0.f, 1.f}).transform();
    // Read once before the parent moves, so a cached world position that is not refreshed would
    // show up below.
    child.position();
    parent.transform().SetPose({10.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
    parent.transform().setLocalScale(Vec3{2.f});
    // Local (0, 0, 1) doubled is (0, 0, 2), turned by 90 degrees is (2, 0, 0), and moved by 10 is
    // (12, 0, 0).
    EXPECT_LT(Distance(child.position(), {12.f, 0.f, 0.f}), 1e-5f);

    child.SetParent({});
    EXPECT_LT(Distance(child.localPosition(), {12.f, 0.f, 0.f}), 1e-5f);
    EXPECT_LT(Distance(child.forward(), Axis::Right), 1e-5f);
    EXPECT_EQ(child.localScale(), Vec3{2.f});
}

TEST(Events, ARaiseWorksOnASnapshotAndMayNest) {
    Event<int> event;
    auto& first = Spawn<Witness>();
    auto& second = Spawn<Witness>();
    std::vector<int> heard;
    event.Subscribe(first, [&](int value) {
        heard.push_back(value);
        if (value != 1) return;
        event.Unsubscribe(second);
        event.Subscribe(first, [&](int late) { heard.push_back(late + 100); });
        event.Raise(2);
    });
    event.Subscribe(second, [&](int value) { heard.push_back(value + 10); });
    // The first handler notes 1, removes second, adds the late handler and raises 2, which reaches
    // itself and the late one (2, 102). The outer raise then goes on with its own snapshot: second
    // still gets 1 and notes 11, and no 101 appears.
    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre(1, 2, 102, 11));
}

TEST(Events, AHandlerMayDestroyTheEventsOwnerAndALaterSubscriber) {
    struct Source : Component {
        Event<std::string> event;
        // The raised text belongs to the object that the first handler destroys. A string this
        // long has its characters on the heap, so the last handler would read freed memory unless
        // the value is kept alive during the raise.
        std::string text = "a text too long to live inside its string";
    };
    auto& source = Spawn<Source>();
    const Ref<SceneObject> victim = Spawn<Witness>().object();
    std::string heard;
    source.event.Subscribe(source, [&](const std::string&) {
        DestroyNow(victim);
        DestroyNow(source.object());
        RunFrames();
    });
    // Unlike the unsubscribed handler in the test above, one whose owner has been destroyed is
    // skipped even in a raise already under way.
    source.event.Subscribe(victim, [](const std::string&) { ADD_FAILURE() << "its owner is gone"; });
    source.event.Subscribe(Owner::Process(), [&](const std::string& text) { heard = text; });
    source.event.Raise(source.text);
    EXPECT_THAT(heard, testing::StartsWith("a text"));
}

}  // namespace
