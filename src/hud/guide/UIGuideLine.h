#pragma once

#include "core/Prelude.h"
#include "engine/render/LineRenderer.h"

namespace Game {

class ICharacterController;
class MissionStats;

/// A line along a race route that shows the stretch just ahead of the player, and puts the whole route on the minimap.
class UIGuideLine : public Component {
public:
    enum class UpdateMode {
        None = -1,
        UpdatePoint = 0,     ///< the line holds only the points of the stretch
        UpdateGradient = 1,  ///< the line stays whole, and its gradient slides along it
    };

    /// Its points lie evenly along the route, about a metre apart.
    Ref<LineRenderer> lineRenderer;
    UpdateMode mode = UpdateMode::UpdatePoint;
    int showingPointCount = 20;
    bool autoOnOffHUDGuideLine = true;  ///< switches the minimap's line on and off with itself

    void UpdateLineByPosition(const ICharacterController& player);
    void UpdatePoints(const MissionStats& progress);
    void UpdateGradient(const MissionStats& progress);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::span<const Vec3> Window(float pathPercent) const;

    std::vector<Vec3> totalPoints;  ///< in world space
    Gradient authoredGradient;
};

}  // namespace Game
