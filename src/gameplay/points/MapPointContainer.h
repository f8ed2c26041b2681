#pragma once

#include "core/Prelude.h"

namespace Game {

/// A graph of road points, from which each time challenge draws its route: no point twice, and few sharp turns.
class MapPointContainer : public Component {
public:
    /// A road from one point to another, one way.
    struct PointConnector {
        Ref<Transform> point;
        Ref<Transform> target;
        float distance = 0.f;  ///< metres along the road
        Vec3 directionStart;
        Vec3 directionEnd;
    };
    using Filter = std::function<bool(const PointConnector&)>;

    struct PointData {
        int index = 0;
        Ref<Transform> point;
        std::vector<PointConnector> connectors;

        Vec3 position() const { return point->position(); }
        /// Both are null when there is none.
        const PointConnector* GetMinDistanceConnector(const Filter& filter) const;
        const PointConnector* ConnectorTo(const PointData& other) const;
    };

    std::vector<PointData> points;
    float minLevelDistance = 600.f;       ///< metres of route at level 0
    float maxLevelDistance = 2000.f;      ///< metres of route at `maxLevel` and above
    int maxLevel = 15;                    ///< where the route stops growing
    float maxStartPointDistace = 1000.f;  ///< metres from the rider to the far edge of the start ring, at most
    float range = 100.f;                  ///< width of that ring, metres

    std::vector<PointData> pathPoints;  ///< the last route, in riding order

    /// Starts at a point whose distance from `startPosition` grows with the level, as does the route's length.
    void CreatePartFromPosition(Vec3 startPosition, int level);
    /// About `distance` metres from the point nearest to `startPosition`.
    void CreatePartFromPosition(Vec3 startPosition, float distance);

    /// For the graph's author, who then fills in the connector's length and directions.
    static void ConnnectPoints(PointData& p1, const PointData& p2);
    /// In both directions.
    static void DisconnnectPoints(PointData& p1, PointData& p2);

private:
    std::vector<Vec3> StartCandidates(Vec3 startPosition, int level) const;
    bool CanWiden(Vec3 startPosition, int level) const;
    float OuterRadius(int level) const;
    float RouteLength(int level) const;
    const PointConnector* ChooseRoad(const PointData& from, const PointConnector* last, float remaining) const;
};

}  // namespace Game
