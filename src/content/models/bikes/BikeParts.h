#pragma once

#include "content/models/bikes/BikeDraft.h"

/// The components that the bikes have in common. Each draws itself on a draft whose layout is already set.
namespace Content::BikeParts {

/// A finish with its colour.
struct Surface {
    Finish finish = Finish::Glossy;
    Color color;
};

inline constexpr Surface chrome{Finish::Metal, Palette::Chrome};
inline constexpr Surface alloy{Finish::Metal, Palette::Alloy};
inline constexpr Surface gold{Finish::Metal, Palette::Gold};
inline constexpr Surface black{Finish::Glossy, Palette::Rubber};
inline constexpr Surface graphite{Finish::Glossy, Palette::Gunmetal};
inline constexpr Surface painted{Finish::Paint, Colors::White};

inline MeshBuilder& Use(MeshBuilder& m, Surface surface) {
    return m.Use(surface.finish, surface.color);
}

// ---- Front end

struct ForkStyle {
    Surface upper = chrome;
    Surface lower = black;
    bool upsideDown = false;  ///< the thick tubes are on top
    bool gaiters = false;
    float spread = 0.1f;  ///< metres from the middle to each leg
};
/// With its clamps, axle and brake calipers.
void Fork(BikeDraft& bike, const ForkStyle& style);
/// Runs through `bend`, from the middle out to the right grip; with grips and levers.
void Handlebar(BikeDraft& bike, Points bend, Surface surface);
/// A pair, on stalks from `foot`.
void Mirrors(Sketch& on, Vec3 foot, Vec3 glass, Vec2 halfSize, Surface surface);
void Dial(Sketch& on, Vec3 centre, float radius);
void Screen(Sketch& on, Vec3 centre, Vec2 size);
/// A lamp in a bowl, with its lens at `centre`.
void RoundLamp(BikeDraft& bike, Sketch& on, Vec3 centre, float radius, Surface bowl);
/// A flat lens on the right and its twin on the left.
void LampPair(BikeDraft& bike, Sketch& on, const Points& lens);
void Indicators(Sketch& on, Vec3 right);

struct FenderStyle {
    float from = 0.f;  ///< degrees from the top of the wheel; forward is positive
    float to = 0.f;
    float halfWidth = 0.08f;  ///< metres
    float skirt = 0.035f;     ///< metres by which its sides reach down
    float radius = 0.375f;    ///< metres from the axle to its crown
};
/// In the current finish.
void Fender(MeshBuilder& m, Vec3 axle, const FenderStyle& style);

// ---- Engines, placed by the middle of the crankshaft

void SingleEngine(BikeDraft& bike, Vec3 crank, Surface covers);
void VeeEngine(BikeDraft& bike, Vec3 crank, Surface barrels);
/// Water-cooled, with its radiator.
void BlockEngine(BikeDraft& bike, Vec3 crank, float halfWidth, Surface covers);

// ---- Exhausts

void Pipe(MeshBuilder& m, const Points& path, float radius, Surface surface);
/// Also enters its mouth in the layout.
void Silencer(BikeDraft& bike, Sketch& on, Vec3 inlet, Vec3 mouth, float radius, Surface can, Surface cap);

// ---- Rear end

/// With the chain.
void Swingarm(BikeDraft& bike, Vec3 pivot, float depth, Surface surface);
void Shock(Sketch& on, Vec3 bottom, Vec3 top, float radius, Surface spring);
/// Both the rider's and the passenger's.
void Pegs(BikeDraft& bike);
void Saddle(BikeDraft& bike, const std::vector<Station>& stations, Color color);
void FillerCap(Sketch& on, Vec3 centre);
/// The lens is centred on the layout's `tailLamp`.
void TailLamp(BikeDraft& bike, Vec2 size);
/// With its bracket and the rear indicators.
void NumberPlate(BikeDraft& bike, Vec3 hangsFrom, Vec3 centre);

}  // namespace Content::BikeParts
