#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its object's forward axis and fills the screen. Of the enabled cameras that draw, the one with the
/// greatest `priority` does; among equals, the one enabled last.
class Camera : public Component {
public:
    float fieldOfView = 60.f;  ///< vertical, degrees
    float nearClip = 0.15f;    ///< metres
    float farClip = 2000.f;    ///< metres; the haze may end the view sooner
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< half the height of the view, metres
    int priority = 0;
    uint32_t layerMask = ~0u;  ///< a bit for each layer it shows; with 0 it never draws, and only maps points

    /// The camera that draws; empty when there is none.
    static Ref<Camera> main();

    int pixelWidth() const;
    int pixelHeight() const;

    /// x and y are pixels from the lower left corner; z is metres in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the height of the view at a distance.
    float HalfHeight(float depth) const;
};

}  // namespace Engine
