#pragma once

#include "core/Prelude.h"

namespace Game {

class BikeControlConnecter;

/// A bike's lamps: three groups of objects, each switched as a whole. A member of the bike's controller.
class BikeLights {
public:
    std::vector<Ref<SceneObject>> FrontLights;
    std::vector<Ref<SceneObject>> BackLights;
    std::vector<Ref<SceneObject>> brakeLight;

    /// Switches every lamp off, and starts to follow the controller's head-light input.
    void Init(BikeControlConnecter& owner);
    /// Toggles head and back lights, and sets the brake light like them when asked to.
    void LightTrigger(bool containBrakeLightValue);

    bool frontState() const { return _frontState; }
    bool backState() const { return _backState; }
    bool brakeState() const { return _brakeState; }
    void setFrontState(bool on);
    void setBackState(bool on);
    void setBrakeState(bool on);

private:
    bool _frontState = false;
    bool _backState = false;
    bool _brakeState = false;
    Ref<BikeControlConnecter> connecter;
};

}  // namespace Game
