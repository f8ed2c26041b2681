#pragma once

#include "core/Prelude.h"

namespace Game {

class ICharacterController;

/// The garage's sub-screens.
enum class GarageState {
    None = -1,
    Free = 0,  ///< the main screen, with the bike list
    CustomBodyColor = 1,
    CustomBodyDecal = 2,
    CustomTireTexture = 3,
    CustomLazangColor = 4,
    CustomSmokeColor = 5,
    CustomUnderglowColor = 6,
    CustomCharacter = 7,
    CustomFriendCharacter = 8,
    Upgrade = 9,
    CustomVehicle = 10,  ///< opens the bike's tabs and passes on to the first
    CustomBiker = 11,    ///< likewise for the riders
};
NAME_ENUM(GarageState, None, Free, CustomBodyColor, CustomBodyDecal, CustomTireTexture, CustomLazangColor,
          CustomSmokeColor, CustomUnderglowColor, CustomCharacter, CustomFriendCharacter, Upgrade, CustomVehicle,
          CustomBiker)

/// The garage's own state machine. Every change of the game's state returns it to `None`.
class GarageStateManager : public Component {
public:
    using OnGarageStateChangedDelegate = Event<GarageState /*current*/, GarageState /*last*/>;
    using OnEnableVehicleCustomDelegate = Event<GarageState, bool>;
    using OnVehicleChangedDelegate = Event<Ref<ICharacterController>>;

    static inline Ref<GarageStateManager> instance;
    static inline OnGarageStateChangedDelegate OnStateChanged;
    /// Whether the bike on the stand takes that kind of look.
    static inline OnEnableVehicleCustomDelegate OnEnableVehicleCustom;
    /// Another bike is on the stand.
    static inline OnVehicleChangedDelegate OnVehicleChanged;

    /// Without a live machine these read `None` and do nothing.
    static GarageState State() { return instance ? instance->current : GarageState::None; }
    static void SetState(GarageState state);
    /// The tabs of the looks are up. A tap on one that is fading out must not open its list.
    static bool IsCustomising();

    GarageState lastState() const { return last; }
    void Init() { SetState(GarageState::Free); }

private:
    void Awake() override;

    GarageState current = GarageState::None;
    GarageState last = GarageState::None;
};

/// Enters a garage state when the toggle beside it turns on.
class GarageManagerSetStateByToggle : public Component {
public:
    GarageState state = GarageState::Free;

private:
    void Awake() override;
};

/// A tab that shows a mark while it is on.
class TabButton : public Component {
public:
    Ref<SceneObject> checkMask;

    /// Also brings the mark in line.
    bool isOn() const;
    void setIsOn(bool value);

private:
    bool on = false;
};

}  // namespace Game
