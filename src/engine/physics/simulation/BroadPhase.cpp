/*
 * Tracks which boxes may touch, in one Bullet box tree per kind of proxy. Once a box has moved out
 * of its leaf, the leaf gets room to spare, so that later small moves touch neither tree nor
 * pairs. Pairs are kept up to date as proxies are created, moved and destroyed, following the
 * overlap of leaf boxes; calculateOverlappingPairs therefore just tidies the trees. Scenery near
 * small boxes comes from lists by ground square, which are dropped whenever the scenery changes.
 */
#include "engine/physics/simulation/BroadPhase.h"

namespace Engine::Simulation {
namespace {

constexpr btScalar spareRoom = 0.25;  ///< metres round something that has moved
constexpr btScalar stepsAhead = 10;   ///< and room for this many more such moves
constexpr btScalar longestMove = 3;   ///< metres; a longer one was a teleport, and will not repeat
constexpr int insertsForRebuild = 500;
constexpr btScalar squareSide = 16;  ///< metres
constexpr btScalar smallBox = 3;     ///< metres from its middle to its sides
constexpr size_t mostSquares = 512;

btDbvtVolume WithRoomToMove(const btDbvtVolume& box, const btVector3& move) {
    btDbvtVolume roomy = box;
    roomy.Expand({spareRoom, spareRoom, spareRoom});
    // Grows the box on the side it is heading for. A move of 0.1 along x adds 1 m ahead, on top of
    // the 0.25 all round.
    if (move.length2() < longestMove * longestMove) roomy.SignedExpand(move * stepsAhead);
    return roomy;
}

}  // namespace

// A swept shape is handled as a bare line against boxes grown by its reach. The line counts as
// short below 2 m, as half is half its length.
BroadPhase::Line::Line(const btVector3& from, const btVector3& to, btScalar reach)
    : middle((from + to) / 2),
      half((to - from) / 2),
      margin(reach, reach, reach),
      span(btDbvtVolume::FromCE(middle, half.absolute() + margin)),
      isShort(half.length2() < 1) {}

/// Looks for a gap along the three axes that are square to both the line and an edge of the box.
bool BroadPhase::Line::Crosses(const btDbvtVolume& bounds) const {
    const btVector3 size = bounds.Extents() + margin, length = half.absolute();
    const btVector3 gap = half.cross(middle - bounds.Center()).absolute();
    // For a line along x with half length 5, a box 2 away in y that reaches 1 gives a gap.z of 10
    // against 5, a miss. The box's own axes are not tested, so a line that stops short of the box
    // still passes.
    return gap.x() <= size.y() * length.z() + size.z() * length.y() &&
           gap.y() <= size.x() * length.z() + size.z() * length.x() &&
           gap.z() <= size.x() * length.y() + size.y() * length.x();
}

void BroadPhase::Tree::Count(const btBroadphaseProxy& proxy, int change) {
    // Built anew from the counts, because a layer's bit may go only when its last proxy has left.
    // ForEachPartner uses the mask to skip whole trees.
    layers = 0;
    for (size_t layer = 0; layer < countByLayer.size(); ++layer) {
        if (uint32_t(proxy.m_collisionFilterGroup) >> layer & 1u) countByLayer[layer] += change;
        if (countByLayer[layer] > 0) layers |= 1u << layer;
    }
}

const std::vector<BroadPhase::Proxy*>* BroadPhase::SceneryAround(const btDbvtVolume& box) {
    const btVector3 middle = box.Center(), reach = box.Extents();
    // Null means that the box is too wide for the lists, not that nothing is near. Written as a
    // negation, the test also turns away NaN.
    if (!(reach.x() < smallBox && reach.z() < smallBox)) return nullptr;
    // Done before the lookup, as clearing afterwards would destroy the list about to be returned.
    if (sceneryBySquare.size() > mostSquares) sceneryBySquare.clear();

    // Rounds down, so that x = -1 falls in column -1 and not in column 0 with x = 1. The casts to
    // uint32_t keep a negative row from spilling into the column's half of the key.
    const int column = FloorToInt(float(middle.x() / squareSide)), row = FloorToInt(float(middle.z() / squareSide));
    const auto [square, isNew] = sceneryBySquare.try_emplace(uint64_t(uint32_t(column)) << 32 | uint32_t(row));
    if (isNew) {
        // 8 + 3 + 0.25 = 11.25 m from the square's middle, which covers any small box whose middle
        // lies in the square, wherever in it that is.
        const btScalar half = squareSide / 2 + smallBox + spareRoom;
        const auto shaft = btDbvtVolume::FromCE({(column + 0.5) * squareSide, 0, (row + 0.5) * squareSide},
                                                {half, BT_LARGE_FLOAT, half});
        Walk(
            trees[Scenery].boxes.m_root, [&](const btDbvtVolume& bounds) { return Intersect(bounds, shaft); },
            [&](Proxy& proxy) { square->second.push_back(&proxy); });
    }
    // The list covers the whole square and its surroundings, so it also holds scenery that misses
    // the box.
    return &square->second;
}

void BroadPhase::NoteChange(const Proxy& proxy) {
    // The lists hold bare pointers, so they have to go before a scenery proxy is deleted.
    if (proxy.kind == Scenery && !sceneryBySquare.empty()) sceneryBySquare.clear();
}

template <class Visit>
void BroadPhase::ForEachPartner(const Proxy& proxy, const btDbvtVolume& box, Visit visit) {
    const Entry& entry = Entry::Of(&proxy);
    // Scenery is looked up for dynamic bodies and for triggers on a body; the rest start at
    // Machines.
    const bool meetsScenery = entry.body && (entry.isTrigger || entry.IsDynamic());
    for (int kind = meetsScenery ? Scenery : Machines; kind < KindCount; ++kind) {
        if (!(trees[kind].layers & uint32_t(proxy.m_collisionFilterMask))) continue;
        Walk(
            trees[kind].boxes.m_root, [&](const btDbvtVolume& bounds) { return Intersect(bounds, box); },
            [&](Proxy& other) {
                // Tests the other's group against this proxy's mask, not the other way round.
                if (&other != &proxy && (other.m_collisionFilterGroup & proxy.m_collisionFilterMask)) visit(other);
            });
    }
}

btBroadphaseProxy* BroadPhase::createProxy(const btVector3& low, const btVector3& high, int, void* object, int group,
                                           int mask, btDispatcher*) {
    Proxy& proxy = *new Proxy(low, high, object, group, mask);
    proxy.m_uniqueId = ++lastId;
    const Entry& entry = Entry::Of(&proxy);
    // Comes first, so a trigger on a body is still filed under Triggers. For the rest, bit 0 of
    // the group, which is layer 0, picks between the two kinds.
    if (entry.isTrigger)
        proxy.kind = Triggers;
    else if (entry.body)
        proxy.kind = group & 1 ? Machines : Bodies;
    else
        proxy.kind = group & 1 ? Scenery : Fixtures;

    NoteChange(proxy);
    Tree& tree = trees[proxy.kind];
    tree.Count(proxy, 1);
    ++tree.insertedSince;
    proxy.leaf = tree.boxes.insert(btDbvtVolume::FromMM(low, high), &proxy);
    ForEachPartner(proxy, proxy.leaf->volume, [&](Proxy& other) { pairs.addOverlappingPair(&proxy, &other); });
    return &proxy;
}

void BroadPhase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
    Proxy& proxy = static_cast<Proxy&>(*base);
    // Pairs, lists and tree still refer to the proxy, so it is deleted last.
    pairs.removeOverlappingPairsContainingProxy(&proxy, dispatcher);
    NoteChange(proxy);
    trees[proxy.kind].Count(proxy, -1);
    trees[proxy.kind].boxes.remove(proxy.leaf);
    delete &proxy;
}

void BroadPhase::setAabb(btBroadphaseProxy* base, const btVector3& low, const btVector3& high,
                         btDispatcher* dispatcher) {
    Proxy& proxy = static_cast<Proxy&>(*base);
    // The distance between the old and new middles, taken before the old box is overwritten: from
    // 0..2 to 1..3 it is (4 - 2) / 2 = 1.
    const btVector3 move = (low + high - proxy.m_aabbMin - proxy.m_aabbMax) / 2;
    proxy.m_aabbMin = low;
    proxy.m_aabbMax = high;
    const auto exact = btDbvtVolume::FromMM(low, high);
    // A copy, since the update below overwrites the leaf's box and both passes need the old one.
    const btDbvtVolume before = proxy.leaf->volume;
    if (before.Contain(exact)) return;

    NoteChange(proxy);
    btDbvtVolume after = WithRoomToMove(exact, move);
    trees[proxy.kind].boxes.update(proxy.leaf, after);
    // The first pass walks the old box and drops partners that the new one misses. The second
    // walks the new box and adds those that the old one missed, so lasting pairs are left
    // untouched.
    ForEachPartner(proxy, before, [&](Proxy& other) {
        if (!Intersect(other.leaf->volume, after)) pairs.removeOverlappingPair(&proxy, &other, dispatcher);
    });
    ForEachPartner(proxy, after, [&](Proxy& other) {
        if (!Intersect(other.leaf->volume, before)) pairs.addOverlappingPair(&proxy, &other);
    });
}

// A tree that was filled leaf by leaf, as a scene is built, is lopsided.
void BroadPhase::calculateOverlappingPairs(btDispatcher*) {
    // Bodies get a small repair on each call; a tree is rebuilt in full once 500 leaves have gone
    // in since the last time.
    trees[Bodies].boxes.optimizeIncremental(1);
    for (Tree& tree : trees) {
        if (tree.insertedSince < insertsForRebuild) continue;
        tree.insertedSince = 0;
        tree.boxes.optimizeTopDown(16);
    }
}

void BroadPhase::getAabb(btBroadphaseProxy* proxy, btVector3& low, btVector3& high) const {
    low = proxy->m_aabbMin;
    high = proxy->m_aabbMax;
}

void BroadPhase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         const btVector3& low, const btVector3& high) {
    // Takes the shape as a ball that reaches its farther corner, which can report too much but
    // does not miss a turned box.
    ForEachAlong(from, to, std::max(low.length(), high.length()), {},
                 [&](Entry& entry) { callback.process(entry.object->getBroadphaseHandle()); });
}

void BroadPhase::aabbTest(const btVector3& low, const btVector3& high, btBroadphaseAabbCallback& callback) {
    ForEachInBox(low, high, {}, [&](Entry& entry) { callback.process(entry.object->getBroadphaseHandle()); });
}

void BroadPhase::getBroadphaseAabb(btVector3& low, btVector3& high) const {
    // Claims no limits: the trees accept boxes anywhere.
    high = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    low = -high;
}

}  // namespace Engine::Simulation
