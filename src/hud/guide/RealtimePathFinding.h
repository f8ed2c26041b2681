#pragma once

#include "core/state/GameStateManager.h"
#include "data/records/GameMode.h"
#include "engine/navigation/Navigation.h"

namespace Game {

class ICharacterController;
class UIGuideLine;

/// Shows the way during a mission: a route over the city's mesh on the minimap, or the street lines of a race. The
/// static operations do nothing without a live one.
class RealtimePathFinding : public Component {
public:
    enum class UpdateType {
        None = -1,
        Path = 0,        ///< from the bike to a target
        StaticPath = 1,  ///< along the street lines
    };

    static inline Ref<RealtimePathFinding> instance;

    Ref<NavSurface> navMesh;
    float maxDistance = 1.f;             ///< metres within which a point snaps to the mesh
    float spaceFromStart = 2.f;          ///< metres by which the route starts ahead of the bike
    float linePointHeghtOffset = 0.05f;  ///< metres

    /// Adds a form of guidance; `None` ends both.
    static void SetTrackTranform(Ref<ICharacterController> player, UpdateType type);
    static void SetTrackTranform(Ref<ICharacterController> player, Vec3 target);
    static void SetEndPosition(Vec3 target);
    static void SetPaths(Vec3 startPosition, Vec3 target);
    /// Switches the guidance, and with it the minimap's line.
    static void SetUpdate(bool on);
    /// Switches the navigation surface.
    static void SetEnable(bool enable);
    static void RegisterStreetLine(UIGuideLine& line);
    static void RemoveStreetLine(UIGuideLine& line);
    /// The nearest point of any mesh within a kilometre, or else the point itself. `up` gets the ground's normal there.
    static Vec3 GetClosestPoint(Vec3 currentPosition, Vec3& up);

private:
    void Awake() override;
    void LateUpdate() override;

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void UpdateRouteLine();
    std::optional<Vec3> Snap(Vec3 point) const;
    bool Updates(UpdateType type) const { return updateIds >> int(type) & 1; }

    static inline std::vector<Ref<UIGuideLine>> streetGuideLine;

    Ref<ICharacterController> trackingPlayer;
    Vec3 starPosition;
    Vec3 endPosition;
    std::optional<Vec3> routedFrom;  ///< the start of the route that the minimap has for this target
    int updateIds = 0;               ///< a bit for each `UpdateType`
    bool isUpdate = false;
    GameMode currentMode = GameMode::Free;
};

}  // namespace Game
