#pragma once

#include "core/analytics/EventParameters.h"
#include "core/state/GameStateManager.h"

namespace Game {

struct FakePlayerBase;

/// A value of the current run that announces every real change.
template <class T>
class RunValue {
public:
    Event<T> onChanged;

    T get() const { return value; }
    void set(T newValue) {
        if (std::exchange(value, newValue) != newValue) onChanged.Raise(newValue);
    }

private:
    T value{};
};

/// Reports the app's flow to analytics, and counts the time played.
class GameStatsBase : public Component {
public:
    /// Left out of the reports while they have no value.
    static inline std::optional<std::string> currentLevelId, currentLevelMode;
    static inline RunValue<float> Process;  ///< progress through the level
    static inline RunValue<int> Rank;

protected:
    void Awake() override;

private:
    void OnApplicationQuit() override;

    static void OnGameStateChanged(GameState current, GameState last, Payload data);
    /// Also books the time played since the last report. Empty before the save is loaded.
    static EventParameters BuildReport();

    static inline std::optional<int64_t> openTime;  ///< wall-clock ticks
};

/// Adds the speeds, the nitro and the opponents of a run.
class GameStats : public GameStatsBase {
public:
    using Players = std::vector<std::shared_ptr<FakePlayerBase>>;

    static inline Ref<GameStats> instance;
    static inline RunValue<float> Speed, SpeedMax, Nitro;
    static inline Players PlayerList;

    static Players PlayerSortByOrder();

private:
    void Awake() override;
};

}  // namespace Game
