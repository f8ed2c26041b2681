#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kits/traffic/Roads.h"

namespace Traffic {

inline constexpr const char* carTag = "CityCar";

/// Keeps a pool of cars driving on the lanes round the player. Bring it up in this order: `SetPlayer`,
/// `CreateCarPool`, `LoadCars`, `StartTraffic`.
class TrafficSystem : public Component {
public:
    Roads roads;                      ///< give it a network and the obstacle layers
    std::vector<Template> carModels;  ///< each with a `TrafficCar`; the pool takes them in turn
    float clearRadius = 45.f;         ///< metres round the player that `LoadCars` leaves empty
    float detailRadius = 130.f;       ///< metres; cars beyond it move in fewer, longer steps
    float entryRadius = 170.f;        ///< metres; later cars enter the road only beyond it
    float keepRadius = 240.f;         ///< metres; cars beyond it go back to the pool
    float wreckRadius = 90.f;         ///< metres; the same for a car that has been knocked off its lane

    /// Asked for the cap whenever it is needed; its answer is stored. With no answer the stored cap holds.
    std::function<std::optional<int>()> capSource;

    /// How many cars are kept round the player.
    int cap();

    void SetPlayer(Ref<Transform> followed) { player = followed; }
    /// Builds the cars, a few each frame.
    Routine CreateCarPool();
    /// Spreads the cars over the lanes round the player.
    void LoadCars();
    void StartTraffic() { running = true; }
    /// Takes every car off the road and spreads them again, round where the player now is.
    Routine ResetTraffic();

private:
    void Awake() override;
    void FixedUpdate() override;

    void BuildCar();
    /// Looks for a free place between `nearest` metres and `keepRadius`, and gives up after a few tries.
    void EnterCar(float nearest);
    bool IsFree(int lane, float along, Vec3 position) const;
    void Withdraw(size_t index);
    /// Takes one car that is too far, or one too many, off the road; or else puts a missing one on.
    void KeepToCap();
    float DistanceToPlayer(Vec3 point) const { return Length(Flat(point - player->position())); }

    Ref<Transform> player;
    std::vector<int> streetLanes;
    std::vector<Ref<TrafficCar>> idle;
    int storedCap = 24;
    size_t stepCount = 0;
    bool running = false;
};

/// Reserves a route on the scene's roads while it is enabled; see `Roads::Reserve`. The one enabled last holds.
class RouteReservation : public Component {
public:
    std::vector<Streets::Way> route;
    int wholeUpTo = 0;  ///< lanes each way of the streets that it closes whole

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline Ref<RouteReservation> holder;
    Ref<TrafficSystem> traffic;
};

}  // namespace Traffic
