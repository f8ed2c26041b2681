/*
 * Sets out obstacles on three sites, each measured from the centre that the city layout gives it.
 * The yard and the quay use a small `at(east, north)` helper, where east is +x and north is +z.
 * Rows of breakables get a contact zone per piece, while a pin triangle shares a single zone.
 */
#include "content/city/CityLayout.h"
#include "content/levels/course/Course.h"
#include "content/props/Machines.h"
#include "content/props/Props.h"

namespace Content {
namespace {

// Turns forward from +z to +x, so a row set across this heading runs along z.
const Quat East = Euler(0.f, 90.f, 0.f);

/// Ten pins, the head pin first.
std::vector<Vec3> PinTriangle() {
    std::vector<Vec3> places;
    // Each row is centred on x = 0 and holds one more than the last: the fourth has x = -1.95,
    // -0.65, 0.65 and 1.95 at z = 3.6.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i)
            places.emplace_back((float(i) - float(row) / 2.f) * 1.3f, 0.f, float(row) * 1.2f);
    return places;
}

/// A line of breakables across the way that `rotation` faces.
void AddBreakableRow(SceneObject& root, Prop prop, Vec3 middle, Quat rotation, int count, float spacing) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on `middle`: four pieces 2.5 m apart stand at -3.75, -1.25, 1.25 and
        // 3.75.
        const Vec3 place = middle + rotation * Axis::Right * ((float(i) - float(count - 1) / 2.f) * spacing);
        BreakOnContact(AddBreakable(root, prop, place, rotation));
    }
}

/// A lift up to a deck that leads back down, over a kicker.
void AddSkyDeck(SceneObject& root, Vec3 foot) {
    constexpr float height = 9.f;
    AddLift(root, foot, East, height);
    // East lays the platform's 10 m length along x, so the course starts 5.1 m from the foot, a
    // 0.1 m gap past the platform's edge. Both use the same height, which makes the raised
    // platform level with the deck.
    Course(root, foot + Vec3{LiftSize.y / 2.f + 0.1f, height, 0.f}, 90.f, LiftSize.x,
           {Palette::Asphalt, Palette::Blue, Palette::CyanLight})
        .Cash()
        .Slope(-16.f, 35.f)
        .Straight(19.f)
        .Slope(0.f, 45.f)
        .Kicker(12.f, 45.f)
        .Build(Supports::Trestles);
}

void FillMachineYard(SceneObject& root) {
    const auto at = [](float east, float north) { return City::MachineYard.centre + Vec3{east, 0.f, north}; };
    AddSkyDeck(root, at(-92.f, -22.f));

    AddBreakableRow(root, Prop::Barrier, at(-90.f, 12.f), East, 4, 2.5f);
    AddSpinner(root, at(-62.f, 15.f), 6.f, 60.f);
    AddSpinner(root, at(-42.f, 8.f), 5.f, -85.f);
    for (int i = 0; i < 3; ++i) {
        // The pistons stand 4 m to either side of the line at north 12 and face it: the first at
        // 16 looks south, the second at 8 looks north. A 6 m stroke carries the head up to 2 m
        // past that line. Paces of 1.3, 1.6 and 1.9 keep them from staying in step.
        const float side = i % 2 ? -1.f : 1.f;
        AddPiston(root, at(-15.f + float(i) * 14.f, 12.f + side * 4.f), Euler(0.f, 90.f + side * 90.f, 0.f), 6.f,
                  1.3f + 0.3f * float(i));
    }
    AddBreakableRow(root, Prop::Crate, at(35.f, 12.f), East, 5, 1.3f);
    AddPropGroup(root, Prop::BowlingPin, at(85.f, -22.f), East, PinTriangle());
    for (int i = 0; i < 6; ++i) AddSleepingProp(root, Prop::Cone, at(50.f + float(i) * 9.f, 12.f), East);
}

void FillQuay(SceneObject& root) {
    const auto at = [](float east, float north) { return City::QuayApron.centre + Vec3{east, 0.f, north}; };
    AddBreakableRow(root, Prop::Crate, at(-35.f, 8.f), East, 4, 1.3f);
    AddBreakableRow(root, Prop::Barrel, at(-10.f, -8.f), East, 4, 1.f);
    AddBreakableRow(root, Prop::Barrier, at(40.f, 12.f), East, 3, 2.5f);
    AddPropGroup(root, Prop::Barrel, at(15.f, 4.f), East, PinTriangle());
    for (int i = 0; i < 4; ++i) AddSleepingProp(root, Prop::TyreStack, at(-30.f + float(i) * 18.f, -17.f), East);
}

void FillMarket(SceneObject& root) {
    AddBreakableRow(root, Prop::Carton, City::MarketSquare.centre + Vec3{-8.f, 0.f, -6.f}, {}, 4, 1.1f);
    AddBreakableRow(root, Prop::Crate, City::MarketSquare.centre + Vec3{9.f, 0.f, 5.f}, East, 3, 1.3f);
}

}  // namespace

void BuildPlayground(SceneObject& root) {
    FillMachineYard(root);
    FillQuay(root);
    FillMarket(root);
}

}  // namespace Content
