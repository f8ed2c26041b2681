#include "content/city/CityScenery.h"

#include "content/city/districts/Districts.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

void BuildBlock(Scenery& scenery, const Streets::Block& block) {
    switch (const District district = DistrictOf(block)) {
        case District::Park: return BuildPark(scenery, block);
        case District::Plaza: return BuildPlaza(scenery, block);
        case District::Market: return BuildMarket(scenery, block);
        case District::StuntYard: return BuildStuntYard(scenery, block);
        case District::Showground: return BuildShowground(scenery, block);
        case District::Outskirts: return BuildOutskirts(scenery, block);
        default: return BuildStreetFronts(scenery, block, district);
    }
}

Scenery BuildScenery() {
    Scenery scenery;
    BuildMeetingPoints(scenery);
    BuildRamps(scenery);
    // Each block has its own seed, so that a change to one leaves the others as they are.
    uint64_t seed = 100;
    for (const Streets::Block& block : Network().blocks()) {
        scenery.random = RandomStream(++seed);
        BuildBlock(scenery, block);
    }
    scenery.random = RandomStream(++seed);
    BuildRoads(scenery);
    scenery.Finish();
    return scenery;
}

}  // namespace

const Scenery& CityScenery() {
    static const Scenery scenery = BuildScenery();
    return scenery;
}

}  // namespace Content::City
