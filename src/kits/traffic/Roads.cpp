/*
 * Decides which lanes drivers may take and which crossings get in each other's way. Reserving a
 * route closes street lanes along it and crossings at its junctions, then whatever lanes are left
 * with nowhere open to go. Picking a lane reads that table; conflicts are worked out from the
 * paths on first demand and kept.
 */
#include "kits/traffic/Roads.h"

namespace Traffic {
namespace {

/// Metres. Less than a lane's width, so that cars side by side do not wait for each other.
constexpr float passingRoom = 3.9f;
constexpr float straightAngle = 30.f;  ///< degrees

bool ComeClose(const Spline& first, const Spline& second) {
    if (Distance(first.Position(0.f), second.Position(0.f)) < 0.1f) return false;
    // The bound lies past the length so that the end counts too: a 10 m path is sampled from 0 to
    // 10.
    for (float along = 0.f; along < first.length() + 1.f; along += 1.f)
        if (second.NearestTo(first.Position(along / first.length())).distance < passingRoom) return true;
    return false;
}

}  // namespace

bool Roads::Conflict(int first, int second) {
    if (lane(first).junction != lane(second).junction) return false;
    // Either order finds the same entry: lanes 7 and 3 become 3 in the key's high half and 7 in
    // its low one.
    if (first > second) std::swap(first, second);
    const auto [known, isNew] = knownConflicts.try_emplace(int64_t(first) << 32 | second);
    if (isNew) known->second = ComeClose(lane(first).path, lane(second).path);
    return known->second;
}

void Roads::Reserve(std::span<const Streets::Way> route, int wholeUpTo) {
    closed.assign(route.empty() ? 0 : network->lanes().size(), false);
    if (route.empty()) return;

    for (int index = 0; index < std::ssize(closed); ++index) {
        if (lane(index).crossesJunction()) continue;
        for (size_t leg = 0; leg < route.size(); ++leg) {
            const bool isWhole = network->streets()[route[leg].street].profile.lanesEachWay <= wholeUpTo;
            if (Follows(index, route[leg].Opposite()) || (isWhole && Follows(index, route[leg]))) closed[index] = true;
            if (leg + 1 < route.size() && lane(index).junction == network->Destination(route[leg]))
                CloseCrossings(index, route[leg], route[leg + 1]);
        }
    }
    CloseDeadEnds();
}

/// A street's lane knows the junction that it leads to, and so its direction.
bool Roads::Follows(int index, Streets::Way way) const {
    return lane(index).street == way.street && lane(index).junction == network->Destination(way);
}

void Roads::CloseCrossings(int from, Streets::Way arriving, Streets::Way leaving) {
    const bool routeTurns = Angle(network->Arrival(arriving), network->Departure(leaving)) > straightAngle;
    for (const int crossing : lane(from).next) {
        const bool comesOn = Follows(from, arriving), goesOn = Follows(lane(crossing).next.front(), leaving);
        // A crossing from one side street to another fails both tests, as it would cut across the
        // route.
        const bool keepsRight =
            (comesOn && goesOn) || ((comesOn || goesOn) && lane(crossing).turn == Streets::Turn::Right);
        closed[crossing] = routeTurns || !keepsRight;
    }
}

void Roads::CloseDeadEnds() {
    // Closing a lane can strand one already passed over, so passes repeat until one closes
    // nothing. Each lane still open then has an open one after it.
    for (bool changed = true; std::exchange(changed, false);) {
        for (int index = 0; index < std::ssize(closed); ++index) {
            if (closed[index] || std::ranges::any_of(lane(index).next, [this](int next) { return IsOpen(next); }))
                continue;
            closed[index] = changed = true;
        }
    }
}

int Roads::PickNext(int index) {
    const std::vector<int>& choices = lane(index).next;
    // With three choices and a start of 2, the search tries 2, 0, 1. If none is open it returns
    // the start, so the list must not be empty.
    const int first = random.Range(0, int(choices.size()));
    for (size_t i = 0; i < choices.size(); ++i)
        if (const int next = choices[(first + i) % choices.size()]; IsOpen(next)) return next;
    return choices[first];
}

}  // namespace Traffic
