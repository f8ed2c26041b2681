#pragma once

#include "core/Prelude.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

namespace Game {

/// A developer's aid: T spins a body up about its own axes, and G spins it down.
class TestInput : public Component {
public:
    Ref<RigidBody> testObject;
    Vec3 addVelocity;      ///< rad/s a frame
    Vec3 angularVelocity;  ///< the body's, to look at

private:
    void Update() override {
        angularVelocity = testObject->angularVelocity();
        const float sense = float(Input::IsDown(Key::T)) - float(Input::IsDown(Key::G));
        if (sense != 0.f)
            testObject->setAngularVelocity(angularVelocity + testObject->rotation() * addVelocity * sense);
    }
};

}  // namespace Game
