/*
 * Assembles the scenery of the whole city once, either in one go or some blocks at a time. Both
 * ways run through BuildBlocks, which records in one shared object how far it has come, so the
 * first call of CityScenery builds just the blocks still to do, then adds the roads and finishes.
 */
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

/// Each block has its own seed, so that a change to one leaves the others as they are. The roads come after them.
constexpr uint64_t FirstSeed = 101;

/// The scenery as far as it has been built.
struct Unfinished {
    Scenery scenery;
    bool begun = false;
    size_t blocksDone = 0;
};

Unfinished& unfinished() {
    static auto& building = *new Unfinished;
    return building;
}

void BuildBlocks(size_t count) {
    Unfinished& building = unfinished();
    // Runs once, whichever caller comes first, and before any block is built.
    if (!std::exchange(building.begun, true)) {
        BuildMeetingPoints(building.scenery);
        BuildRamps(building.scenery);
    }
    const std::vector<Streets::Block>& blocks = Network().blocks();
    for (; building.blocksDone < std::min(count, blocks.size()); ++building.blocksDone) {
        // Seeding by the block's index makes the outcome independent of how the calls divide the
        // blocks.
        building.scenery.random = RandomStream(FirstSeed + building.blocksDone);
        BuildBlock(building.scenery, blocks[building.blocksDone]);
    }
}

Scenery BuildScenery() {
    BuildBlocks(Network().blocks().size());
    Scenery& scenery = unfinished().scenery;
    scenery.random = RandomStream(FirstSeed + Network().blocks().size());
    BuildRoads(scenery);
    scenery.Finish();
    // blocksDone stays at the full count, so a later BuildSceneryAhead has nothing to do and
    // leaves the emptied scenery alone.
    return std::move(scenery);
}

}  // namespace

void BuildSceneryAhead(float share) {
    // Rounds up: a share of 0.1 of 25 blocks builds 3.
    BuildBlocks(size_t(std::ceil(share * float(Network().blocks().size()))));
}

const Scenery& CityScenery() {
    static const Scenery scenery = BuildScenery();
    return scenery;
}

}  // namespace Content::City
