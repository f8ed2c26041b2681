#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/simulation/Entry.h"

namespace Engine::Simulation {

/// Finds what is near what. Scenery, fixtures, bodies and triggers each have a tree of their own, so that a search can
/// leave out the kinds it has no use for; and what moves is listed with room to spare, so that most steps change no
/// tree.
class BroadPhase final : public btBroadphaseInterface {
public:
    /// What a search is after.
    struct Wanted {
        uint32_t layers = ~0u;
        bool triggers = true;
    };

    /// Both call `visit` for every entry that may be wanted, and whose bounds touch the box, or the box of half size
    /// `reach` on its way along a line.
    template <class Visit>
    void ForEachInBox(const btVector3& low, const btVector3& high, Wanted wanted, Visit visit) {
        const auto box = btDbvtVolume::FromMM(low, high);
        ForEachWanted(wanted, box, [&](const btDbvtVolume& bounds) { return Intersect(bounds, box); }, visit);
    }

    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, btScalar reach, Wanted wanted, Visit visit) {
        const Line line(from, to, reach);
        ForEachWanted(wanted, line.box(), [&](const btDbvtVolume& bounds) { return line.Touches(bounds); }, visit);
    }

    // What Bullet asks for. A proxy's object must know its entry already.
    btBroadphaseProxy* createProxy(const btVector3& low, const btVector3& high, int shapeType, void* object, int group,
                                   int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& low, btVector3& high) const override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback, const btVector3& low,
                 const btVector3& high) override;
    void aabbTest(const btVector3& low, const btVector3& high, btBroadphaseAabbCallback& callback) override;
    /// The pairs are always up to date; this only tidies the trees.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }
    void getBroadphaseAabb(btVector3& low, btVector3& high) const override;
    void printStats() override {}

private:
    /// The first layer is that of the ground. Scenery is what does not move on it, and fixtures are what does not move
    /// on other layers (things at rest until they are hit), so that a search for obstacles skips the whole city.
    /// Machines are the few bodies on the first layer: a search for ground skips all the other bodies.
    enum Kind { Scenery, Fixtures, Machines, Bodies, Triggers, KindCount };

    struct Tree {
        btDbvt boxes;
        uint32_t layers = 0;  ///< of what it holds
        std::array<int, 32> countByLayer{};
        int insertedSince = 0;  ///< it was last rebuilt

        void Count(const btBroadphaseProxy& proxy, int change);
    };

    struct Proxy : btBroadphaseProxy {
        using btBroadphaseProxy::btBroadphaseProxy;
        Kind kind = Scenery;
        btDbvtNode* leaf = nullptr;  ///< holds the roomy box; the proxy's own is the exact one
    };

    class Line {
    public:
        Line(const btVector3& from, const btVector3& to, btScalar reach);
        const btDbvtVolume& box() const { return span; }
        bool Touches(const btDbvtVolume& bounds) const {
            return Intersect(bounds, span) && (isShort || Crosses(bounds));
        }

    private:
        bool Crosses(const btDbvtVolume& bounds) const;

        btVector3 middle, half, margin;
        btDbvtVolume span;
        bool isShort;  ///< the box round it is test enough
    };

    template <class Test, class Visit>
    static void Walk(const btDbvtNode* node, const Test& touches, const Visit& visit) {
        for (; node && touches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
            Walk(node->childs[0], touches, visit);
        }
    }

    template <class Test, class Visit>
    void ForEachWanted(Wanted wanted, const btDbvtVolume& within, const Test& touches, Visit& visit) {
        const auto offer = [&](Proxy& proxy) {
            const bool onLayer = uint32_t(proxy.m_collisionFilterGroup) & wanted.layers;
            if (onLayer && touches(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax))) visit(Entry::Of(&proxy));
        };
        for (int kind = 0; kind < (wanted.triggers ? KindCount : Triggers); ++kind) {
            if (!(trees[kind].layers & wanted.layers)) continue;
            if (const std::vector<Proxy*>* near = kind == Scenery ? SceneryAround(within) : nullptr) {
                for (Proxy* proxy : *near) offer(*proxy);
            } else {
                Walk(trees[kind].boxes.m_root, touches, offer);
            }
        }
    }

    /// All the scenery that a small box may touch, and a little more; null for a large box. Wheels ask about the same
    /// few metres frame after frame, so the answer is kept for each square of the ground until the scenery changes.
    const std::vector<Proxy*>* SceneryAround(const btDbvtVolume& box);
    void NoteChange(const Proxy& proxy);

    /// Calls `visit` for every proxy in a box that could form a pair with this one.
    template <class Visit>
    void ForEachPartner(const Proxy& proxy, const btDbvtVolume& box, Visit visit);

    std::array<Tree, KindCount> trees;
    std::unordered_map<uint64_t, std::vector<Proxy*>> sceneryBySquare;
    btHashedOverlappingPairCache pairs;
    int lastId = 0;
};

}  // namespace Engine::Simulation
