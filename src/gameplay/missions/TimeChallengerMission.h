#pragma once

#include "gameplay/missions/TimeLimitedMission.h"

namespace Game {

class MapPointContainer;
class MissionCollectPoint;

/// A race against the clock through a random route of checkpoints, each of which adds time for the next leg.
class TimeChallengerMission : public TimeLimitedMission {
public:
    /// The preference that holds the challenge level.
    static constexpr char levelCompleteCountKey[] = "COLLECTIONPOINTMISSION";
    /// Metres from the start to the first point of the route, which the bike faces.
    static constexpr float runUp = 3.f;

    TimeChallengerMission(MissionType type, Ref<ICharacterController> watched, float timeOut, std::string title);

    /// Moves the checkpoint to that point of the route.
    void UpdateTarget(int index);

    int GetRank() const override;
    /// Also builds the route; fails when that has fewer than two points.
    Ref<MissionDataComponent> CreateInstance(Ref<Transform> parent) override;

private:
    bool BuildRoute();
    void PlaceStart();
    void TargetUpdateProcess(MissionTarget target);
    void GetResultProcess(MissionResult result);

    Vec3 startPosition;
    int current = 0;  ///< the challenge level
    Ref<MissionCollectPoint> collectPoint;
    Ref<MapPointContainer> mapPointContainer;
};

}  // namespace Game
