#pragma once

#include "bike/control/ICharacterController.h"
#include "playtest/autopilot/RideLine.h"

namespace Playtest {

/// Decides where the autopilot rides: along a race's path or a level's route, to a mission's next point, or about the
/// streets. One that keeps to what is shown follows the minimap's route and a course's dots, as a player would.
class Navigator {
public:
    explicit Navigator(bool keepsToWhatIsShown = false) : onlyShown(keepsToWhatIsShown) {}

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
    /// The guide route on the minimap, from the bike to its end; empty when none is shown.
    std::vector<Vec3> ShownWay(bool keepToLanes);
    bool ShownRouteChanged() const;

    bool onlyShown;
    Goal goal;
    RideLine line;
    RandomStream turns{Random.Bits()};
    std::vector<Vec2> shownRoute;  ///< the minimap's points that the line was drawn from
    Vec3 lastPosition;
    float nextLook = 0.f;  ///< real time
};

}  // namespace Playtest
