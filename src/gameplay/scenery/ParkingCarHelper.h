#pragma once

#include "core/Prelude.h"
#include "engine/physics/WheelCollider.h"

namespace Game {

/// A parked car whose suspension works only while the player is inside its trigger.
class ParkingCarHelper : public Component {
public:
    std::string playerTag = "Player";
    Ref<RigidBody> body;
    std::vector<Ref<WheelCollider>> wheelColliders;
    std::vector<Ref<Collider>> wheelMeshs;        ///< what it rests on meanwhile
    std::vector<Ref<Transform>> wheelTransforms;  ///< the wheel models, in the order of `wheelColliders`
    bool isInteractive = false;

    void SetActivePhysic(bool active);

private:
    void Start() override { SetActivePhysic(false); }
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Game
