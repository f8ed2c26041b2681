#pragma once

#include <unordered_map>

#include "engine/Engine.h"
#include "kits/streets/StreetNetwork.h"

namespace Traffic {

using namespace Engine;

class TrafficCar;

/// What all drivers share: the lanes, each other, and the knowledge of whose paths cross.
class Roads {
public:
    const Streets::StreetNetwork* network = nullptr;  ///< must outlive the traffic
    uint32_t obstacleLayers = 0;                      ///< what drivers brake for, other than the traffic itself
    std::vector<float> clearWidths;                   ///< metres, by street
    std::vector<Ref<TrafficCar>> cars;                ///< those on the road
    RandomStream random;

    const Streets::Lane& lane(int index) const { return network->lanes()[index]; }
    /// Whether cars on two lanes across one junction could touch. Lanes that fork from one place do not count: their
    /// cars come in single file.
    bool Conflict(int first, int second);

    /// Clears a route's turns and the left half of its streets, and the whole of those with no more than `wholeUpTo`
    /// lanes each way. Elsewhere cars still drive along it, and turn right into and out of it. An empty route opens
    /// everything again. Cars that are on a closed lane drive on out of it.
    void Reserve(std::span<const Streets::Way> route, int wholeUpTo = 0);
    bool IsOpen(int index) const { return closed.empty() || !closed[index]; }
    /// One of the lanes that go on from a lane; an open one if there is any.
    int PickNext(int index);

private:
    bool Follows(int index, Streets::Way way) const;
    void CloseCrossings(int from, Streets::Way arriving, Streets::Way leaving);
    void CloseDeadEnds();

    std::vector<bool> closed;  ///< by lane; empty while all are open
    std::unordered_map<int64_t, bool> knownConflicts;
};

}  // namespace Traffic
