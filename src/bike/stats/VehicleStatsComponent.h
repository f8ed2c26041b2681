#pragma once

#include "core/Prelude.h"

namespace Game {

/// A bike's progress in the current mission or race.
class MissionStats {
public:
    bool stopTrack = false;  ///< holds the final figures: the setters below do nothing
    int maxLap = 0;
    float pathLength = 0.f;  ///< metres

    int lap() const { return figures.lap; }
    float missionTime() const { return figures.missionTime; }    ///< seconds
    int order() const { return figures.order; }                  ///< 0 leads
    float pathDistance() const { return figures.pathDistance; }  ///< metres
    float pathPercent() const { return figures.pathPercent; }    ///< 0..1
    void setLap(int value) { Track(figures.lap, value); }
    void setMissionTime(float value) { Track(figures.missionTime, value); }
    void setOrder(int value) { Track(figures.order, value); }
    void setPathDistance(float value) { Track(figures.pathDistance, value); }
    void setPathPercent(float value) { Track(figures.pathPercent, value); }

    /// Ends the hold and zeroes the five figures.
    void Reset();

private:
    struct Figures {
        int lap = 0;
        float missionTime = 0.f;
        int order = 0;
        float pathDistance = 0.f;
        float pathPercent = 0.f;
    };

    template <class T>
    void Track(T& figure, T value) {
        if (!stopTrack) figure = value;
    }

    Figures figures;
};

/// All that the game wants to know about one bike right now. Its controller writes nearly all of it every frame.
class VehicleStatsComponent : public Component {
public:
    using OnHpChangedDelegate = Event<float, float>;  ///< health, and its share of the full health
    using OnFloatValueChangedDelegate = Event<float>;
    using OnIntValueChangedDelegate = Event<int>;

    std::string id;  ///< in the catalogue; names the health file
    bool isPlayer = false;
    bool isCrash = false;  ///< the rider is off the bike
    bool isFPV = false;
    float maxHP = 0.f;
    MissionStats missionStats;

    // Motion
    float speed = 0.f;              ///< km/h; the thrown rider's during a crash
    float scaleSpeed = 1.f;         ///< for the speedometer
    float velocityMagnitude = 0.f;  ///< m/s
    int direction = 1;              ///< -1 while rolling backward
    bool grounded = false;          ///< both wheels
    bool anyGrounded = false;
    Vec3 groundNormal;

    // Seconds of the stunt under way
    float driftTime = 0.f;
    float wheelieTime = 0.f;
    float stoppieTime = 0.f;
    float airTime = 0.f;
    bool isPoliceChase = false;
    float policeChaseTime = 0.f;

    // Engine
    int gear = 0;
    float engineRPM = 0.f;
    float engineMaxRPM = 0.f;
    bool isActiveBooster = false;
    float softBoostPercent = 0.f;  ///< 0..1 of a pick-up's push that is left

    // Each is raised only by a real change.
    OnHpChangedDelegate OnHpChanged;
    OnFloatValueChangedDelegate OnBoostValueChanged;
    OnIntValueChangedDelegate boostAmountChanged;

    float hp() const { return _hp; }
    void setHp(float value);
    float hpPercent() const { return Share(_hp, maxHP); }
    bool isDamaged() const { return _hp <= 0.f || _isDamaged; }
    void setIsDamaged(bool value) { _isDamaged = value; }

    Vec3 velocity() const { return _velocity; }  ///< m/s
    void setVelocity(Vec3 value);
    float boostPercent() const { return _boostPercent; }  ///< 0..1 of the burning charge that is left
    void setBoostPercent(float value);
    int boostAmount() const { return _boostAmount; }  ///< nitro charges
    void setBoostAmount(int value);

    /// 0..1, and 0 of nothing.
    static float Share(float part, float whole) { return whole == 0.f ? 0.f : Clamp01(part / whole); }

private:
    float _hp = 0.f;
    bool _isDamaged = false;
    Vec3 _velocity;
    float _boostPercent = 0.f;
    int _boostAmount = 0;
};

}  // namespace Game
