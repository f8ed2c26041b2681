#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/models/kit/Model.h"
#include "content/models/kit/Palette.h"

namespace Content {

/// The small things of the city and the levels. Unless said otherwise one stands on its origin and faces a rider who
/// comes along +z. Sizes are metres.
enum class Prop {
    Cash,             ///< a bundle of notes about its centre, 1.1 wide; made to spin about y
    Nitro,            ///< a tilted bottle about its centre, 1.3 tall
    Barrel,           ///< 0.7 across, 1 tall
    ExplosiveBarrel,  ///< likewise
    Crate,            ///< a cube of 1
    Carton,           ///< a cardboard cube of 0.8
    Cone,             ///< 0.5 across, 0.75 tall
    Barrier,          ///< striped boards on legs, 2.4 wide, 1.1 tall
    ConcreteBlock,    ///< a road divider, 3 along x, 0.9 tall, 0.6 deep
    TyreStack,        ///< 0.9 across, 1 tall
    BowlingPin,       ///< 0.75 across, 2.4 tall
    TurnSign,         ///< lit chevrons that point to +x, 4 wide, 2.2 tall; the back points the same way
    SpeedTrap,        ///< a camera on a mast, 5 tall, whose arm reaches 3 toward -x
};

/// Built at the first call and then kept. `bounds()` of the result makes a fitting collider.
const Model& GetPropModel(Prop prop);
/// What a prop breaks into, each about the prop's own origin: the sides of a crate or carton, the lids and staves of
/// a barrel, the boards and legs of a barrier. Empty for the others.
const std::vector<Model>& GetPropPieces(Prop prop);

enum class Gate { Start, Checkpoint, Finish };

/// An arch over a road that runs along z, `width` between its legs (each 1 thick) and 5.5 clear below its banner.
/// Start and finish also chequer the road.
const Model& GetGateModel(Gate gate, float width);
/// The boxes of such an arch's two legs and its banner, in its own axes: the steel that a camera keeps out of.
std::array<Bounds, 3> GateSolids(float width);

/// A ring on the ground to ride into, under a shaft of light that shows over the roofs and through the haze.
Model BeaconModel(Color color, float radius);
/// A two-sided badge about its centre, 3 across, with a glyph of the icon font: float it over a beacon and spin it.
Model BadgeModel(Color color, std::string_view icon);

}  // namespace Content
