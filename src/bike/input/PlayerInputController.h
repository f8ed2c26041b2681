#pragma once

#include "bike/control/ICharacterController.h"
#include "bike/control/IVehicleInputListenner.h"

namespace Game {

class PlayerInputActions;
class PlayerMobileControlInput;

/// Turns the keys, or the on-screen controls, into the inputs of the player's bike. What concerns more than the bike
/// leaves as a static event. There is one in a ride scene.
class PlayerInputController : public Component {
public:
    using OnSkipMissionDelegate = Event<>;

    static inline Ref<PlayerInputController> instance;
    static inline Vec2 Orbit;  ///< the last drag of the camera

    static inline Event<> OnActiveNitro;       ///< after the bike's own trigger
    static inline Event<int> OnGetNitroByAds;  ///< the charges that a video earned
    static inline Event<> OnResetBike;         ///< after the bike's own trigger
    static inline Event<> OnChangeCamera;
    static inline Event<bool> OnSlowMotion;  ///< whether time runs at its usual pace
    static inline Event<> OnDoTeleport;
    static inline OnSkipMissionDelegate SkipMisson;  ///< once the player has confirmed it
    static inline Event<> OnRepairBike;

    bool autoGas = false;               ///< with the keys only
    float delayToShowCrashPopup = 5.f;  ///< seconds from touching a wreck's controls to the repair offer

    PlayerInputController();
    ~PlayerInputController() override;

    // These three do nothing without a live controller.
    static void SetListenner(ICharacterController& bike);
    static void SetListenner(Ref<IVehicleInputListenner> listener);
    static void Enable(bool on);
    /// The holder may be none.
    static void SetMobileInput(Ref<PlayerMobileControlInput> holder);
    static bool mobileInputAvaiable() { return bool(mobileInput); }
    /// The bike that is being driven.
    static Ref<ICharacterController> drivenBike() { return instance ? instance->controller : nullptr; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void WireKeys();
    void WireMobileInput();
    bool IsReady() const;

    void ReadMobileInput();
    void ReadKeys();
    float SmoothSteering(float key);
    void OfferRepairInTime();

    // A key and its on-screen button share each of these.
    void Nitro();
    void HeadLight();
    void TurnLight();
    void ResetBike();
    void Jump();
    void Ragdoll();
    void ChangeCamera() { OnChangeCamera.Raise(); }
    void SlowMotion() { OnSlowMotion.Raise(Time::scale() == 1.f); }
    void Teleport() { OnDoTeleport.Raise(); }
    void Repair() { OnRepairBike.Raise(); }
    void AskToSkip();

    static inline Ref<PlayerMobileControlInput> mobileInput;

    std::unique_ptr<PlayerInputActions> inputs;
    Ref<IVehicleInputListenner> inputListenner;
    Ref<ICharacterController> controller;
    bool isEnable = false;
    bool startDelay = false;
    float delayToShowCrashPopupleft = 5.f;
    float cacheHorizontalInput = 0.f;
};

}  // namespace Game
