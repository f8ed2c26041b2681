/*
 * Connects the named actions of an input document to receiver interfaces, one method for each
 * action. Each derived struct binds its actions while it is constructed, which subscribes a
 * forwarding lambda to them; from then on a moment travels from the action through that lambda to
 * the receivers listed at that time. Receivers can therefore come and go without touching the
 * subscriptions. The whole is an asset that contains the objects which look things up in it, so
 * construction order matters.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/input/InputActions.h"

namespace Game {

using CallbackContext = InputAction::CallbackContext;

// A receiver hears every moment of each action of one map: started, performed and canceled.

class IVehicleActions {
public:
    virtual ~IVehicleActions() = default;
    virtual void OnForward(CallbackContext) = 0;
    virtual void OnBack(CallbackContext) = 0;
    virtual void OnHorizontal(CallbackContext) = 0;
    virtual void OnFrontBrake(CallbackContext) = 0;
    virtual void OnHandBrake(CallbackContext) = 0;
    virtual void OnWheelie(CallbackContext) = 0;
    virtual void OnNOS(CallbackContext) = 0;
    virtual void OnJump(CallbackContext) = 0;
    virtual void OnRagdoll(CallbackContext) = 0;
    virtual void OnHeadLight(CallbackContext) = 0;
    virtual void OnTurnLight(CallbackContext) = 0;
    virtual void OnResetBike(CallbackContext) = 0;
};

class ICameraActions {
public:
    virtual ~ICameraActions() = default;
    virtual void OnOrbit(CallbackContext) = 0;
    virtual void OnChangeCamera(CallbackContext) = 0;
    virtual void OnResetCamera(CallbackContext) = 0;
};

class IOptionalActions {
public:
    virtual ~IOptionalActions() = default;
    virtual void OnSlowMotion(CallbackContext) = 0;
};

/// One map of the document, with the receivers that hear it. A receiver is an `Object`.
template <class Receiver>
class MapActions : public Object {
public:
    MapActions(InputActionAsset& asset, std::string_view mapName) : map(asset[mapName]) {}

    // Constness stops at the reference: through a const object a caller can still enable, disable
    // or change the map.
    InputActionMap& Get() const { return map; }
    bool enabled() const { return map.enabled(); }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }

    // Null and a receiver already listed are ignored, so adding one twice does not make it hear
    // everything twice.
    void AddCallbacks(Ref<Receiver> receiver) {
        if (receiver && std::ranges::count(receivers, receiver) == 0) receivers.push_back(receiver);
    }
    void RemoveCallbacks(Ref<Receiver> receiver) { std::erase(receivers, receiver); }
    // Replaces the whole list. Passing null leaves it empty, because `AddCallbacks` drops the
    // null.
    void SetCallbacks(Ref<Receiver> receiver) {
        receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    /// Looks an action up, and passes its moments on to the receivers.
    InputAction& Bind(std::string_view name, void (Receiver::*handler)(CallbackContext)) {
        InputAction& action = map[name];
        // One handler serves all three moments, so a press that starts, is performed and is
        // canceled calls it three times.
        for (auto* moment : {&action.started, &action.performed, &action.canceled})
            moment->Subscribe(this, [this, handler](CallbackContext context) {
                // Walks a copy, because a handler may add or remove receivers, and changing the
                // vector during the loop would invalidate its iterators. A receiver added
                // meanwhile waits for the next moment.
                for (const Ref<Receiver>& receiver : std::vector(receivers))
                    if (receiver) (*receiver.*handler)(context);
            });
        return action;
    }

private:
    // Refers into the asset, so it must not be used once the asset is gone.
    InputActionMap& map;
    std::vector<Ref<Receiver>> receivers;
};

// The base class is complete before these initializers run, so `Bind` can already use `map` and
// `receivers`. The lambdas keep `this`, so the object has to stay where it was built.
struct VehicleActions : MapActions<IVehicleActions> {
    using MapActions::MapActions;
    InputAction& Forward = Bind("Forward", &IVehicleActions::OnForward);
    InputAction& Back = Bind("Back", &IVehicleActions::OnBack);
    InputAction& Horizontal = Bind("Horizontal", &IVehicleActions::OnHorizontal);
    InputAction& FrontBrake = Bind("FrontBrake", &IVehicleActions::OnFrontBrake);
    InputAction& HandBrake = Bind("HandBrake", &IVehicleActions::OnHandBrake);
    InputAction& Wheelie = Bind("Wheelie", &IVehicleActions::OnWheelie);
    InputAction& NOS = Bind("NOS", &IVehicleActions::OnNOS);
    InputAction& Jump = Bind("Jump", &IVehicleActions::OnJump);
    InputAction& Ragdoll = Bind("Ragdoll", &IVehicleActions::OnRagdoll);
    InputAction& HeadLight = Bind("HeadLight", &IVehicleActions::OnHeadLight);
    InputAction& TurnLight = Bind("TurnLight", &IVehicleActions::OnTurnLight);
    InputAction& ResetBike = Bind("ResetBike", &IVehicleActions::OnResetBike);
};

struct CameraActions : MapActions<ICameraActions> {
    using MapActions::MapActions;
    InputAction& Orbit = Bind("Orbit", &ICameraActions::OnOrbit);
    InputAction& ChangeCamera = Bind("ChangeCamera", &ICameraActions::OnChangeCamera);
    InputAction& ResetCamera = Bind("ResetCamera", &ICameraActions::OnResetCamera);
};

struct OptionalActions : MapActions<IOptionalActions> {
    using MapActions::MapActions;
    InputAction& SlowMotion = Bind("SlowMotion", &IOptionalActions::OnSlowMotion);
};

/// The keyboard controls of the ride: assets/PlayerInputActions.json, with its maps and actions looked up once.
/// Destroying it disposes of the document.
class PlayerInputActions : public InputActionAsset {
public:
    // The base class has loaded the document by the time these are built, so `*this` can be
    // indexed here. On destruction they go first, while the maps they refer to still exist.
    VehicleActions Vehicle{*this, "Vehicle"};
    CameraActions Camera{*this, "Camera"};
    OptionalActions Optional{*this, "Optional"};

    PlayerInputActions();
    const InputControlScheme& KeyboardMouseScheme() const;
};

}  // namespace Game
