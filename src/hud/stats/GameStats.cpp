/*
 * Turns changes of game state and the quit into analytics events that carry a report of the
 * player's totals. Both go through BuildReport, which also books play time, so asking for a report
 * changes the user data. Awake starts the static clock before it subscribes, because BuildReport
 * reads it unchecked.
 */
#include "hud/stats/GameStats.h"

#include "core/analytics/FirebaseManager.h"
#include "data/DataManager.h"
#include "gameplay/racing/opponents/FakePlayerData.h"

namespace Game {

void GameStatsBase::Awake() {
    if (!openTime) openTime = WallClock::ticks();
    GameStateManager::OnGameStateChanged.Subscribe(this, OnGameStateChanged);
}

void GameStatsBase::OnApplicationQuit() {
    FirebaseManager::LogEvent("quit", BuildReport());
}

void GameStatsBase::OnGameStateChanged(GameState current, GameState, Payload) {
    // States from Init to Tutorial are only logged; they build no report and so book no play time.
    if (current >= GameState::Init && current <= GameState::Tutorial) return Log::Info("GameStats {}", ToText(current));
    FirebaseManager::LogEvent("gamestate_" + ToText(current), BuildReport());
}

EventParameters GameStatsBase::BuildReport() {
    const auto& stages = DataManager::StageDatas;
    // Returning here leaves openTime alone, so the time waits for a later report.
    if (!DataManager::UserData || !stages || !stages->current() || !DataManager::VehicleDatas) return {};
    UserData& user = *DataManager::UserData;
    const int64_t now = WallClock::ticks();
    // A clock that was set back counts as zero seconds.
    const int64_t seconds = std::max<int64_t>(now - *openTime, 0) / WallClock::TicksPerSecond;
    user.setTotalTimePlay(SaturatingSum<int64_t>(user.totalTimePlay(), seconds));
    openTime = now;

    return {{"levelId", currentLevelId},
            {"game_mode", currentLevelMode},
            {"totalPlay", user.totalPlay()},
            {"totalWin", user.totalWin},
            {"totalComplete", user.totalComplete},
            {"totalGameOver", SaturatingSum<int64_t>(user.totalPlay(), -int64_t{user.totalComplete})},
            {"gameStage", ToText(GameStateManager::CurrentState())},
            {"totalVehicle", std::ranges::count(DataManager::VehicleDatas->list, true, &ItemData::isOwner)}};
}

void GameStats::Awake() {
    instance = this;
    GameStatsBase::Awake();
}

GameStats::Players GameStats::PlayerSortByOrder() {
    Players sorted;
    // upper_bound puts a player behind those of equal order, so ties keep the order of PlayerList.
    for (const auto& player : PlayerList)
        sorted.insert(std::ranges::upper_bound(sorted, player->order, {}, &FakePlayerBase::order), player);
    return sorted;
}

}  // namespace Game
