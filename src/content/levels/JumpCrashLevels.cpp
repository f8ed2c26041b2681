// A run-up whose lip throws the rider, and targets along the arc that a straight, fast take-off gives.

#include "content/city/CityLayout.h"
#include "content/effects/Effects.h"
#include "content/levels/StuntLevels.h"
#include "content/levels/course/Course.h"
#include "content/levels/course/Rigging.h"
#include "content/props/Props.h"
#include "core/audio/SoundManager.h"
#include "engine/physics/Physics.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/objects/Obstacles.h"
#include "gameplay/props/CrashTarget.h"
#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"

namespace Content {
namespace {

constexpr float Kick = 6.f;  ///< degrees at the lip

// The thrown rider at full speed, as measured: the throw adds to the lip's slope, and the air slows the ragdoll.
constexpr Vec2 ThrowVelocity{29.5f, 18.9f};  ///< m/s, ahead and up
constexpr float AirDrag = 0.134f;            ///< 1/s

/// A skip takes the tower away, which would leave the bike and its safe point in mid-air.
void LandOnSkip(MissionDataComponent& level, Vec3 ground, Quat facing) {
    level.OnInit.Subscribe(level, [owner = Ref(level), ground, facing] {
        const Ref<ICharacterController> bike = GameplayController::instance->player->currentController;
        bike->missionController->OnSkipMission.Subscribe(owner, [=](MissionType) {
            bike->SetTeleportPoint(ground, facing);
            bike->DoTeleport();
        });
    });
}

/// The air and the ground beyond a lip, and the targets in them.
class Range {
public:
    /// `throwScale` multiplies the bike's speed: the greater it is, the slower a bike still gets the full throw.
    Range(SceneObject& level, const DeckSection& lip, float throwScale)
        : root(level), origin(lip.position), heading(EulerAngles(lip.rotation).y) {
        auto& thrower =
            AddTrigger(root, "Lip", lip.position, lip.rotation, {lip.width, 6.f, 1.f}).AddComponent<ForceCrashItem>();
        thrower.useTrigger = true;
        thrower.extraForce = throwScale;

        auto& finish = AddTrigger(root, "Finish", Ground(0.f, 70.f), facing(), {100.f, 60.f, 130.f})
                           .AddComponent<MissionSummeryPoint>();
        finish.isComplete = finish.skipExit = true;
        finish.delayBySpeed = 4.f;

        LandOnSkip(*root.GetComponent<MissionDataComponent>(), Ground(0.f, 10.f), facing());
    }

    SceneObject& root;
    MeshBuilder shown;

    Quat facing() const { return Euler(0.f, heading, 0.f); }
    Vec3 Ground(float across, float ahead) const { return Flat(origin) + facing() * Vec3{across, 0.f, ahead}; }

    /// Where the hips are, `time` seconds after the throw.
    Vec3 Air(float time) const {
        const float eased = (1.f - std::exp(-AirDrag * time)) / AirDrag, sink = -Physics::gravity.y / AirDrag;
        return origin + facing() * Vec3{0.f, 1.f + (ThrowVelocity.y + sink) * eased - sink * time,
                                        ThrowVelocity.x * eased - 1.5f};
    }

    /// The run goes on after the last hit, so that the player sees everything come down.
    MissionCollectPoint& AddTarget(Vec3 centre, float radius) {
        SceneObject& zone = AddRoundTrigger(root, "Target", centre, radius);
        auto& target = zone.AddComponent<MissionCollectPoint>();
        target.useCheckComplete = false;
        target.OnCollected.Subscribe(target, [] { SoundManager::Play("sfx_checkpoint"); });
        ParticleSystem& confetti = AddConfetti(zone, {});
        confetti.startSize = {0.06f, 0.12f};  // the camera flies right through it
        target.OnCollected.Subscribe(&confetti, &ParticleSystem::Play);
        return target;
    }

    MissionCollectPoint& AddHoopTarget(float time, float radius) {
        AddHoop(shown, Air(time), LookRotation(Air(time + 0.05f) - Air(time)), radius, Palette::AmberLight);
        return AddTarget(Air(time), radius);
    }

    /// A solid shelf on a tower, with its top at `top`.
    void AddShelf(Vec3 top, Vec2 size) {
        AddTower(shown, top + Axis::Down * 0.3f, heading, size * 0.8f, Palette::Red);
        auto& shelf = root.AddChild("Shelf", top + Axis::Down * 0.2f, facing()).AddComponent<BoxCollider>();
        shelf.size = {size.x, 0.4f, size.y};
        const auto placed = shown.At(shelf.transform().localPosition(), {0.f, heading, 0.f});
        shown.Use(Finish::Matte, Palette::White).Box({}, shelf.size, 0.05f);
    }

    /// Paints a lane from the lip to a bull's eye, with a finish gate behind it, and adds all that is shown.
    void Build(Color lane, float bullsEye) {
        const auto placed = shown.At(Ground(0.f, 0.f), {0.f, heading, 0.f});
        for (int board = -4; board <= 4; ++board) {
            shown.Use(Finish::Matte, std::abs(board) == 4 ? Palette::White : lane.Shaded(board % 2 ? 1.f : 0.9f));
            shown.Floor({float(board) * 2.4f, 0.08f, 56.f}, {2.4f, 112.f});
        }
        for (int ring = 0; ring < 4; ++ring) {
            const auto centred = shown.At({0.f, 0.f, bullsEye});
            shown.Tint(ring % 2 ? Palette::White : Palette::Red);
            shown.Prism(Circle(8.f - 2.f * float(ring), 28), 0.f, 0.1f + 0.015f * float(ring));
        }
        Model(shown).AddTo(root.AddChild("Range"));
        GetGateModel(Gate::Finish, 22.f).AddTo(root.AddChild("Finish gate", Ground(0.f, 112.f), facing()));
    }

private:
    Vec3 origin;
    float heading;
};

/// Rows that shorten toward the top, across the way.
void StackCartons(Range& range, Vec3 foot, int base, int rows) {
    constexpr float scale = 1.4f, size = 0.8f * scale + 0.02f;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < base - row; ++i) {
            const Vec3 place{(float(i) - float(base - row - 1) / 2.f) * size, float(row) * size, 0.f};
            AddLooseProp(range.root, Prop::Carton, foot + range.facing() * place, range.facing(), scale, 0.15f)
                .AddComponent<CrashTarget>();
        }
    }
}

/// Through a hoop and into ten giant pins.
void BuildStrike(SceneObject& root) {
    const Vec3 start = City::Showground.centre + Vec3{-114.f, 17.f, 0.f};
    Course runUp(root, start, 90.f, 9.f, {Palette::Wood, Palette::Red, Palette::WarmLight});
    runUp.Start(GameMode::JumpCrash)
        .Slope(-18.f, 35.f)
        .Straight(34.f)
        .Slope(0.f, 55.f)
        .Straight(14.f)
        .Kicker(Kick, 60.f);
    runUp.Build(Supports::Trestles);

    Range range(root, runUp.here(), 1.5f);
    range.AddHoopTarget(1.6f, 6.f);
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            const Vec3 foot = range.Ground((float(i) - float(row) / 2.f) * 1.9f, 85.f + float(row) * 1.8f);
            AddLooseProp(root, Prop::BowlingPin, foot, range.facing(), 2.f, 2.5f).AddComponent<CrashTarget>();
        }
    }
    range.AddTarget(range.Ground(0.f, 85.f) + Axis::Up * 3.f, 7.f);
    range.AddTarget(range.Ground(0.f, 88.f) + Axis::Up, 4.f);
    range.Build(Palette::Wood, 88.f);
}

/// A bend before the lip, and five stacks of cartons. The near stacks forgive a throw that is a few degrees off; the
/// far ones take a straight one.
void BuildBoxOffice(SceneObject& root) {
    const Vec3 start = City::Showground.centre + Vec3{-108.f, 17.f, -40.f};
    Course runUp(root, start, 55.f, 8.f, {Palette::Slate, Palette::Teal, Palette::CyanLight});
    runUp.Start(GameMode::JumpCrash).Slope(-14.f, 35.f).Turn(35.f, 75.f).Straight(8.f).Slope(0.f, 55.f).Straight(22.f);
    runUp.Kicker(Kick, 60.f).Build(Supports::Trestles);

    Range range(root, runUp.here(), 1.4f);
    // Seconds after the throw, and metres of reach.
    for (const auto [time, reach] : {std::pair{0.45f, 4.5f}, {0.9f, 6.f}, {1.6f, 4.f}, {2.4f, 3.8f}}) {
        const Vec3 shelf = range.Air(time) + Axis::Down * 2.2f;
        range.AddShelf(shelf, {6.4f, 1.4f});
        StackCartons(range, shelf, 5, 4);
        range.AddTarget(range.Air(time), reach);
    }
    StackCartons(range, range.Ground(0.f, 80.f), 6, 5);
    range.AddTarget(range.Ground(0.f, 80.f) + Axis::Up * 2.5f, 4.5f);
    range.Build(Palette::Teal, 84.f);
}

/// A long, winding run-up; a tunnel of hoops, crates that hang from balloons, and a dump of explosives. Each hoop on
/// takes a straighter throw, and the crates a straight one.
void BuildDemolition(SceneObject& root) {
    const Vec3 start = City::Airstrip.centre + Vec3{0.f, 20.f, -260.f};
    Course runUp(root, start, 0.f, 7.f, {Palette::Charcoal, Palette::Yellow, Palette::WarmLight});
    runUp.Start(GameMode::JumpCrash).Slope(-6.f, 60.f).Turn(22.f, 80.f).Turn(-44.f, 90.f).Turn(22.f, 110.f);
    runUp.Straight(25.f).Slope(0.f, 100.f).Nitro().Straight(95.f).Kicker(Kick, 80.f).Build(Supports::Trestles);

    Range range(root, runUp.here(), 1.1f);
    for (const float time : {0.35f, 0.6f, 0.85f, 1.1f}) range.AddHoopTarget(time, 6.2f);
    for (const float time : {1.5f, 2.f, 2.6f}) {
        const Vec3 centre = range.Air(time);
        BreakManager& crate = AddBreakable(root, Prop::Crate, centre + Axis::Down, range.facing(), 2.f);
        range.AddTarget(centre, 3.f).OnCollected.Subscribe(crate, [&crate] { crate.Break(); });
        range.shown.Use(Finish::Matte, Palette::Charcoal).Rod(centre + Axis::Up, centre + Axis::Up * 6.f, 0.04f, 4);
        AddBalloon(range.shown, centre + Axis::Up * 6.f, 2.4f, Palette::Red);
    }
    for (const float ahead : {82.f, 87.f})
        for (int i = -2; i <= 2; ++i)
            AddExplosiveBarrel(root, range.Ground(float(i) * 1.1f, ahead + float(i % 2))).AddComponent<CrashTarget>();
    range.AddTarget(range.Ground(0.f, 84.5f) + Axis::Up, 4.f);
    for (const float across : {-6.f, 6.f}) StackCartons(range, range.Ground(across, 88.f), 3, 3);
    range.Build(Palette::Slate, 84.f);
}

}  // namespace

void RegisterJumpCrashLevels() {
    Resources::AddTemplate("jumpcrash_1", BuildStrike);
    Resources::AddTemplate("jumpcrash_2", BuildBoxOffice);
    Resources::AddTemplate("jumpcrash_3", BuildDemolition);
}

}  // namespace Content
