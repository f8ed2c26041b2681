#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A lamp that casts no shadow. The four nearest the camera shine.
class Light : public Component {
public:
    Color color;
    float intensity = 1.f;    ///< 1 is about as strong as the sun
    float range = 6.f;        ///< metres
    float spotAngle = 360.f;  ///< degrees across the cone about the forward axis; 360 shines all round

    static const std::vector<Light*>& enabledLights();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
