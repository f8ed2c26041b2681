#pragma once

#include "core/Prelude.h"

namespace Game {

/// A bike, as its rider's controls see it. An axis always reads back what was written, whether or not the bike's state
/// let it through.
class IVehicleInputListenner {
public:
    Event<bool> headLightInputTrigger;  ///< toggles the head light; with true the brake light follows it
    ActionList turnLightInputTrigger;
    ActionList NOSTrigger;
    ActionList ResetBike;
    ActionList JumpTrigger;
    ActionList RagdollTrigger;  ///< throws the rider off
    Event<bool> headLightStateChanged;

    bool instanceReady = false;  ///< from the bike's creation to its destruction
    bool isNOSActive = false;    ///< a charge has been lit, though it may not be pushing yet

    virtual ~IVehicleInputListenner() = default;

    /// -1 left .. 1 right; all the others run from 0 to 1.
    float horizontalInput() const { return _horizontalInput; }
    float forwardInput() const { return _forwardInput; }
    float backInput() const { return _backInput; }
    float frontBrakeInput() const { return _frontBrakeInput; }
    float handBrakeInput() const { return _handBrakeInput; }
    float wheelieInput() const { return _wheelieInput; }

    virtual void setHorizontalInput(float value) = 0;
    virtual void setForwardInput(float value) = 0;
    virtual void setBackInput(float value) = 0;
    virtual void setFrontBrakeInput(float value) = 0;
    virtual void setHandBrakeInput(float value) = 0;
    virtual void setWheelieInput(float value) = 0;

protected:
    float _horizontalInput = 0.f;
    float _forwardInput = 0.f;
    float _backInput = 0.f;
    float _frontBrakeInput = 0.f;
    float _handBrakeInput = 0.f;
    float _wheelieInput = 0.f;
};

}  // namespace Game
