/*
 * Walks the course junction by junction and dresses each one with signs. Every exit that the race
 * does not take gets a screen of light with chevrons and solid props at its sides, and each turn
 * also gets arrows on the road before it. All of it hangs under one "Signs" object. Models are
 * built in local space with +x as the pointing direction, so turning the object is what aims them.
 */
#include "content/levels/racing/RaceSigns.h"

#include "content/models/kit/MeshBuilder.h"
#include "content/models/props/PropModels.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

constexpr float SetBack = 2.f;                          ///< metres from the junction's edge into the closed street
constexpr float ScreenHeight = 3.6f;                    ///< metres
// From one chevron's middle to the next. A chevron is 1.8 m wide, which leaves 0.8 m between two.
constexpr float ChevronPitch = 2.6f;                    ///< metres
constexpr float SignSight = 320.f;                      ///< metres
// The first entry must stay the smallest: it is also the reference for the arrows' yaw.
constexpr float ArrowDistances[] = {40.f, 65.f, 90.f};  ///< metres before a turn

/// A band of light across a street, with chevrons that point to +x.
Model ScreenModel(float width, Color color) {
    MeshBuilder m;
    // Draws the same corners once for each facing, so that the sheet shows to riders on both
    // sides.
    const auto bothSides = [&](Points corners) { m.Polygon(corners, Axis::Back).Polygon(corners, Axis::Forward); };
    const auto band = [&](float bottom, float top) {
        const float x = width / 2.f;
        bothSides({{-x, bottom, 0.f}, {-x, top, 0.f}, {x, top, 0.f}, {x, bottom, 0.f}});
    };

    m.Use(Finish::Glass, Palette::Ink.WithAlpha(0.45f));
    band(0.f, ScreenHeight);
    m.Use(Finish::Glow, color);
    band(0.f, 0.14f);
    band(ScreenHeight - 0.14f, ScreenHeight);

    // A width of 10 m gives 3 chevrons, at -2.6, 0 and 2.6 m; a street narrower than the pitch
    // gets none.
    const int count = FloorToInt(width / ChevronPitch);
    for (int i = 0; i < count; ++i) {
        const auto placed = m.At({(float(i) - float(count - 1) / 2.f) * ChevronPitch, ScreenHeight / 2.f, 0.f});
        m.Extrude({{-0.9f, 1.15f}, {-0.1f, 1.15f}, {0.9f, 0.f}, {-0.1f, -1.15f}, {-0.9f, -1.15f}, {0.1f, 0.f}}, 0.06f);
    }
    return Model(m).DrawWithin(SignSight);
}

void AddSolidProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation = {}) {
    SceneObject& object = parent.AddChild("Barrier", position, rotation);
    const Model model = Model(GetPropModel(prop)).DrawWithin(SignSight);
    model.AddTo(object).AddComponent<BoxCollider>(model.bounds().center(), model.bounds().size());
}

/// `onward` is the way that the race leaves the junction.
void CloseStreet(SceneObject& signs, Streets::Way exit, Vec3 onward, bool atTurn) {
    // A reversed way leaves from the street's finish, so its set-back counts down from there
    // instead of up from the start.
    const Streets::Street& street = City::Network().streets()[exit.street];
    const float along = exit.reversed ? street.finish - SetBack : street.start + SetBack;
    const Vec3 outward = City::Network().Departure(exit);
    // The chevrons point to local +x, so the screen faces out of the junction or into it,
    // whichever brings +x to the side of `onward`. With a street that leads north and a race that
    // goes on east, the right is east and the screen faces north; for a race going west it is
    // turned round.
    const bool pointsRight = Dot(Streets::RightOf(outward), onward) >= 0.f;
    const Quat facing = LookRotation(pointsRight ? outward : -outward);

    SceneObject& closure = signs.AddChild("Closed street", street.PointAt(along), facing);
    const float width = street.profile.width;
    ScreenModel(width, atTurn ? Palette::AmberLight : Palette::CyanLight).AddTo(closure);
    for (const float side : {-1.f, 1.f}) {
        // The middle of the pavement beside the road. The tyre stacks stand half a metre inside
        // the road's edge, and the screen between them gets no collider.
        const Vec3 pavement{side * (width + City::PavementWidth) / 2.f, City::PavementHeight, 0.f};
        AddSolidProp(closure, atTurn ? Prop::TurnSign : Prop::Barrier, pavement);
        AddSolidProp(closure, Prop::TyreStack, {side * (width / 2.f - 0.5f), 0.f, 0.f});
    }
}

/// Painted on the road, ever further toward the turn.
void AddRoadArrows(SceneObject& signs, const RaceCourse& course, int way, float turn) {
    static const Model arrow = [] {
        MeshBuilder m;
        const Points outline{{0.f, 0.f, 3.f},    {2.f, 0.f, 0.f},   {0.7f, 0.f, 0.f}, {0.7f, 0.f, -3.f},
                             {-0.7f, 0.f, -3.f}, {-0.7f, 0.f, 0.f}, {-2.f, 0.f, 0.f}};
        m.Use(Finish::Glow, Palette::AmberLight).Polygon(outline, Axis::Up);
        return Model(m).DrawWithin(SignSight / 2.f);
    }();
    for (const float distance : ArrowDistances) {
        const City::Place place = course.FreeLaneOn(way, course.StreetOf(way).length() - distance);
        // Half the turn at the nearest arrow and less further back: before a turn of 90 degrees
        // the arrows at 40, 65 and 90 m are turned by 45, about 28 and 20 degrees.
        const float yaw = place.yaw + turn * 0.5f * ArrowDistances[0] / distance;
        // Lifted by 4 cm, so that the paint does not flicker against the road surface.
        arrow.AddTo(signs.AddChild("Arrow", place.position + Axis::Up * 0.04f, Euler(0.f, yaw, 0.f)));
    }
}

}  // namespace

void AddRaceSigns(SceneObject& level, const RaceCourse& course) {
    const Streets::StreetNetwork& streets = City::Network();
    SceneObject& signs = level.AddChild("Signs");
    // The last way ends in no junction that the race must leave, so the loop stops one short.
    for (int way = 0; way + 1 < int(course.ways().size()); ++way) {
        const Streets::Way arriving = course.ways()[way], leaving = course.ways()[way + 1];
        const Vec3 onward = streets.Departure(leaving);
        const float turn = course.TurnAfter(way);
        const bool atTurn = turn != 0.f;

        for (const Streets::Way exit : streets.junctions()[streets.Destination(arriving)].exits) {
            // Neither the way onward nor the street that the riders come from is closed.
            if (exit == leaving || exit == arriving.Opposite()) continue;
            // An exit directly opposite to the way onward has its screen square to it, and
            // chevrons could point to neither side. There they follow the direction of arrival,
            // without the look of a turn.
            const bool facesOnward = Dot(streets.Departure(exit), onward) < -0.8f;
            CloseStreet(signs, exit, facesOnward ? streets.Arrival(arriving) : onward, atTurn && !facesOnward);
        }
        if (atTurn) AddRoadArrows(signs, course, way, turn);
    }
}

}  // namespace Content
