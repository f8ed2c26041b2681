#pragma once

#include "bike/control/ICharacterController.h"

namespace Engine {
class Text;
}

namespace Game {

class Player;
class PlayerMobileControlInput;
class RacingManager;

/// The read-outs of a test drive.
class TestGPUI : public Component {
public:
    Ref<Text> textRPM, textGear, Speed, steeringAngle, pitchAngle;

    void UpdateUI(Ref<ICharacterController> controller);
};

/// A test drive of one bike, outside any play run. It logs the times to 100 km/h and to the top speed.
class TestGP : public Component {
public:
    Ref<TestGPUI> testGUI;
    Ref<Player> player;
    Ref<SceneObject> currentBike;
    Ref<RacingManager> raingManager;
    Ref<ICharacterController> controller;
    Ref<PlayerMobileControlInput> input;  ///< optional
    Ref<RigidBody> testRigid;
    bool isCheck = false;     ///< the top speed has been logged
    bool isCheck100 = false;  ///< and 100 km/h
    float lastTime = 0.f;     ///< real time at the start of both runs
    float lastTime100 = 0.f;
    bool autoInput = false;
    float autoAccelaration = 0.f;  ///< the throttle held by `autoInput`, 0..1
    float maxSpeed = 0.f;          ///< km/h
    Template riderTemplate;        ///< optional, like the next
    Template friendTemplate;

private:
    void Start() override;
    /// Late, so that the automatic throttle overrides the player's.
    void LateUpdate() override;

    void SeatRiders();
    void LogTimes();
};

}  // namespace Game
