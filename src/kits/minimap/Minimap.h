#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Image;
class Polyline;
class Texture;
}  // namespace Engine

namespace Game {

class MinimapMarker;

/// A picture of the world from above, with x to the right and z up, and the part of the world that it shows.
struct MinimapProfile {
    std::shared_ptr<Engine::Texture> texture;
    Engine::Bounds bounds;

    /// Pixels of the picture to a metre, along x and z.
    Engine::Vec2 pixelsPerMetre() const;
    /// In pixels from the picture's centre.
    Engine::Vec2 ToMap(Engine::Vec3 worldPoint) const;
};

/// The round window of the HUD in which the map turns and slides. As a graphic it draws the markers.
class MinimapCanvas : public Engine::Graphic {
public:
    Engine::Ref<Engine::Image> map;           ///< under a mask of this rectangle's size, and drawn before it
    Engine::Ref<Engine::Polyline> guideLine;  ///< a child of the map
    Engine::Ref<Engine::Transform> compass;   ///< turns with the map
    float guideWidth = 7.f;                   ///< canvas units
    std::vector<Engine::Vec2> linePoints;     ///< pixels from the picture's centre

    void UpdateGuideLinePoints(std::span<const Engine::Vec3> points, const MinimapProfile& profile);
    /// Shows `range` metres around `centre`, with the compass direction `heading` (degrees) up.
    void Look(const MinimapProfile& profile, Engine::Vec3 centre, float heading, float range);
    /// Where a world point lies in this rectangle.
    Engine::Vec2 Project(Engine::Vec3 worldPoint) const;

    void Build(Engine::UiMesh& mesh) const override;

private:
    /// Where a marker stands, and how large; none for one out of view.
    struct Spot {
        const MinimapMarker* marker = nullptr;
        Engine::Vec2 at;
        float size = 0.f;
        bool onRim = false;
    };
    std::vector<Spot> Spots() const;
    void AddMarker(Engine::UiMesh& mesh, const Spot& spot) const;

    Engine::Vec3 viewCentre;
    float viewHeading = 0.f;
    float unitsPerMetre = 1.f;
};

/// Keeps the map centred on the player's marker, with the way ahead up.
class Minimap : public Engine::Component {
public:
    static inline Engine::Ref<Minimap> instance;
    /// With the guide line's new points, in world space.
    static inline Engine::Event<std::span<const Engine::Vec3>> OnRouteChanged;

    MinimapProfile profile;
    Engine::Ref<MinimapCanvas> canvas;
    float range = 150.f;   ///< metres from the centre to the rim
    float turnRate = 6.f;  ///< how fast the map follows the heading, per second

    void UpdateGuideLinePoints(std::span<const Engine::Vec3> worldPoints);
    void EnableGuideLine(bool enable);

private:
    void Awake() override;
    void LateUpdate() override;

    float heading = 0.f;
};

}  // namespace Game
