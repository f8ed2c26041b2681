#pragma once

#include "bike/control/ICharacterController.h"
#include "playtest/autopilot/RideLine.h"

namespace Playtest {

/// Decides where the autopilot rides: along a race's path or a level's route, to a mission's next point, or about the
/// streets.
class Navigator {
public:
    /// Null when there is nowhere to go.
    const RideLine* Plan(const ICharacterController& bike);

private:
    /// What a line leads to, or along. A new one is drawn when this changes.
    struct Goal {
        enum class Kind { Streets, Race, Route, PassPoint, StopPoint };

        Kind kind = Kind::Streets;
        Ref<SceneObject> object;
        Vec3 position;

        bool operator==(const Goal&) const = default;
    };

    static Goal FindGoal(const ICharacterController& bike);
    void Draw(const Transform& bike);
    void DrawRace();
    void DrawRoute();
    void DrawWayToPoint(const Transform& bike);
    void DrawTour(const Transform& bike);

    Goal goal;
    RideLine line;
    RandomStream turns{Random.Bits()};
    Vec3 lastPosition;
    float nextLook = 0.f;  ///< real time
};

}  // namespace Playtest
