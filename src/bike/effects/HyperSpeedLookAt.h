#pragma once

#include "core/Prelude.h"

namespace Engine {
class LookAtConstraint;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class BikeControlConnecter;

/// Speed lines that stream toward the camera, on the player's bike only.
class HyperSpeedLookAt : public Component {
public:
    Ref<BikeControlConnecter> playerController;
    Ref<ParticleSystem> particle;
    Ref<LookAtConstraint> lookAtConstraint;  ///< with two sources; the second becomes the camera
    float minSpeed = 130.f;                  ///< km/h at which the lines start
    float maxSpeed = 250.f;                  ///< km/h at which they are densest
    float maxRateOverLifeTime = 20.f;        ///< lines a second
    float maxRateOverByDistance = 4.f;       ///< lines a metre

    /// km/h
    float speed() const { return _speed; }
    void setSpeed(float value);
    float GetRateBySpeed(float max, float atSpeed) const { return max * InverseLerp(minSpeed, maxSpeed, atSpeed); }
    void SetActive(bool active);

private:
    void Awake() override;

    float _speed = 0.f;
};

}  // namespace Game
