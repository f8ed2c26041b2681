/*
 * Runs the field of a race: it builds the rivals one at a time, moves all racers through the run's
 * states, sorts them while they ride, and at the end turns them into results. The controllers list
 * is the state that these steps share. Its entries can become null, so the methods that walk it
 * first drop or skip those. Ranks written to each racer's stats count from 0, and the summary
 * reads them back from there.
 */
#include "gameplay/racing/RacingManager.h"

#include "bike/looks/PlayerCustomListenner.h"
#include "bike/physics/BikeSettings.h"
#include "bike/stats/PathStatsComponent.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "data/DataManager.h"
#include "gameplay/missions/MissionResult.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/racing/AIBikeController.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/racing/RivalLineup.h"
#include "gameplay/racing/opponents/FakePlayerDataManager.h"

namespace Game {
namespace {

using Racers = std::vector<Ref<ICharacterController>>;

constexpr float SpawnInterval = 0.25f;  ///< seconds; spreads the cost of building the bikes
constexpr float FirstRating = 0.5f;
constexpr float RivalBrakeFactor = 1.25f;

MissionStats& Progress(const Ref<ICharacterController>& racer) {
    return racer->vehicleStats->missionStats;
}

/// Those who have finished are ahead of all others, and level with each other.
bool IsAhead(const Ref<ICharacterController>& racer, const Ref<ICharacterController>& other) {
    const MissionStats &own = Progress(racer), &theirs = Progress(other);
    return !theirs.stopTrack && (own.stopTrack || own.pathDistance() > theirs.pathDistance());
}

void Dress(PlayerCustomListenner& looks, const RivalLineup& lineup, int place) {
    looks.OnCharacterMainChanged(RivalLineup::Deal(lineup.riders, place));
    looks.OnBodyColorChanged(RivalLineup::Deal(lineup.paints, place));
    looks.OnTireTextureChanged(RivalLineup::Deal(lineup.tyres, place));
    looks.ProjectorShadowEnable(false);
    looks.UnderglowEnable(false);
}

void Tune(ICharacterController& rival, const VehicleBase& bike, float scale) {
    // The bike's figures are applied first and the scaled ones after them. A scale of 1.1 on a 180
    // km/h bike gives 180 / 3.6 * 1.1 = 55 m/s, and the brake is raised by a further quarter.
    rival.ApplyStats(bike, false, DataManager::GameConfig->healthBot(), 0);
    rival.OverrideStats({scale * bike.topSpeedValue() / KmhPerMetrePerSecond, scale * bike.accelerationValue(),
                         scale * bike.brakeValue() * RivalBrakeFactor, scale * bike.nitroValue()});
}

/// Gives those still on their way the time that `distance` would take at their pace so far.
void ProjectTimes(const Racers& racers, float distance, bool includePlayer) {
    for (const auto& racer : racers) {
        MissionStats& progress = Progress(racer);
        // Both values must be above zero because each serves as a divisor. A racer with 600 m in
        // 30 s rides at 20 m/s, so a distance of 1000 m gives 50 s; one who has covered exactly
        // that distance keeps the time already held.
        const bool hasPace = progress.pathDistance() > 0.f && progress.missionTime() > 0.f;
        if (hasPace && (includePlayer || !racer->vehicleStats->isPlayer))
            progress.setMissionTime(distance / (progress.pathDistance() / progress.missionTime()));
    }
}

/// Numbers the field from its tail, and gives the player's result the new place.
void RankFromTheTail(Racers racers, MissionResult& playerResult) {
    // The list is a copy, so sorting it leaves the caller's order alone, while the new orders
    // still reach the shared racers.
    std::ranges::sort(racers, std::greater(), [](const auto& racer) { return Progress(racer).order(); });
    for (int place = 0; place < std::ssize(racers); ++place) {
        Progress(racers[place]).setOrder(place);
        if (racers[place]->vehicleStats->isPlayer) playerResult.rank = place;
    }
}

/// The summary's own prize table, which counts its places from 1.
int SummaryReward(int rank) {
    // A level reward of 500 pays 500, 300 and 200 for ranks 1 to 3, and 150 for any other rank.
    const float share = rank == 1 ? 1.f : rank == 2 ? 0.6f : rank == 3 ? 0.4f : 0.3f;
    return RoundToInt(share * float(DataManager::GameConfig->rewardLevel()));
}

}  // namespace

void RacingManager::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(
        this, [this](GameState current, GameState, Payload) { OnGameStateChanged(current); });
}

void RacingManager::Update() {
    if (isUpdate) UpdateOrders();
}

void RacingManager::OnGameStateChanged(GameState current) {
    switch (current) {
        // FinishMission also sets stopTrack on each racer. Neither this state nor Stop is Running,
        // so the ranking freezes at the places held by then.
        case GameState::WaitGameOver:
        case GameState::WaitComplete: SetBotState(CharacterState::FinishMission); break;
        case GameState::GameOver:
        case GameState::Complete: SetBotState(CharacterState::Stop); break;
        case GameState::Restart: ClearBot(); break;
        default: break;
    }
}

Routine RacingManager::IEInitRace(Ref<MissionDataComponent> missionData, int remoteCarCount) {
    ClearBot();  // the rivals of a race that ended in another mission would otherwise stay for good
    currentMissionDataComponent = missionData;
    // SpawnBot takes the bike as a raw pointer, so this copy keeps it alive until the spawning has
    // ended.
    const std::shared_ptr<VehicleBase> playersBike = DataManager::VehicleDatas->current();
    co_await SpawnBot(missionData, playersBike.get(), remoteCarCount);
}

Routine RacingManager::SpawnBot(Ref<MissionDataComponent> levelMap, const VehicleBase* current, int remodeCarCount) {
    levelMap->Init();
    if (!levelMap->path) co_return;

    // The level's start spots cap the field: a request for 8 with 5 spots spawns 5, and a negative
    // one spawns none.
    const int totalSpawn = Clamp(remodeCarCount, 0, int(levelMap->otherSpots.size()));
    // A player without any plays gets a starting rating. This has to happen before the draw, which
    // picks the rivals' levels by that rating.
    if (DataManager::UserData->totalPlay() == 0) DataManager::UserData->setLevelPoint(FirstRating);
    const RivalLineup lineup = RivalLineup::Draw(*current, totalSpawn);
    // Deal gives a null bike for an empty list, and SpawnRival would dereference it, so the race
    // goes ahead without rivals instead.
    if (lineup.bikes.empty() || lineup.levels.empty()) co_return;

    FakePlayerDataManager::GetFakePlayerList(totalSpawn);  // a card for each rival, which no screen shows
    for (int place = 0; place < totalSpawn; ++place) {
        SpawnRival(lineup, place, *levelMap->otherSpots[place]);
        co_await Seconds(SpawnInterval);
    }
}

// Builds one rival from two parts, the bike and a controller object hung under it. The bike's
// prefab must carry an ICharacterController and the template an AIBikeController, since both are
// dereferenced at once; only the looks component may be absent.
void RacingManager::SpawnRival(const RivalLineup& lineup, int place, const Transform& spot) {
    const std::shared_ptr<VehicleBase> bike = RivalLineup::Deal(lineup.bikes, place);
    const Template prefab = bike->prefab();
    // A bike without a prefab leaves its spot empty, and the remaining rivals keep their own
    // places.
    if (!prefab) return;

    SceneObject& body = prefab.Instantiate(spot.position(), spot.rotation());
    body.tag = "Bot";
    if (const auto looks = body.GetComponent<PlayerCustomListenner>()) Dress(*looks, lineup, place);

    ICharacterController& rival = *body.GetComponent<ICharacterController>();
    AIBikeController& brain = *botControlTemplate.Instantiate(body.transform()).GetComponent<AIBikeController>();
    Tune(rival, *bike, RivalLineup::Deal(lineup.levels, place).scaleValue);
    rival.SetTeleportPoint(spot.position(), spot.rotation());
    rival.Init(false);
    // The path is read from the field that IEInitRace sets, so that field must hold the same level
    // as the one SpawnBot was given.
    rival.pathStats->InitPath(currentMissionDataComponent->path);
    controllers.emplace_back(rival);

    brain.Init(rival);
    brain.SetStartOffset(place);
    rival.setState(CharacterState::Ready);
}

void RacingManager::Ready() {
    SetBotState(CharacterState::Ready);
}

void RacingManager::Run() {
    // The lap count is set before the state changes, for the player too if already in the list.
    for (const auto& racer : controllers)
        if (racer) Progress(racer).maxLap = 1;
    SetBotState(CharacterState::Running);
}

void RacingManager::SkipMission() {
    ClearBot();
}

void RacingManager::SetBotState(CharacterState state) {
    std::erase(controllers, nullptr);
    // The loop goes over a copy, so a state change that alters controllers cannot invalidate the
    // iteration.
    for (const auto& racer : std::vector(controllers)) {
        racer->setState(state);
        if (state == CharacterState::FinishMission) Progress(racer).stopTrack = true;
    }
    isUpdate = state == CharacterState::Running && !controllers.empty();
}

void RacingManager::ClearBot() {
    isUpdate = false;
    // The list is emptied before the first rival is destroyed, so whatever runs during the
    // destruction finds no half-cleared field. The player's entry is dropped without stopping or
    // destroying the player.
    for (const auto& racer : std::exchange(controllers, {})) {
        if (!racer || racer->vehicleStats->isPlayer) continue;
        racer->setState(CharacterState::Stop);
        racer->DoDestroy();
    }
}

/// An insertion sort: it keeps level racers in their order, and has next to nothing to do from frame to frame.
void RacingManager::UpdateOrders() {
    std::erase(controllers, nullptr);
    for (size_t next = 1; next < controllers.size(); ++next)
        for (size_t i = next; i > 0 && IsAhead(controllers[i], controllers[i - 1]); --i)
            std::swap(controllers[i], controllers[i - 1]);
    // The leader gets 0, the next racer 1, and so on.
    for (size_t i = 0; i < controllers.size(); ++i) Progress(controllers[i]).setOrder(int(i));
}

float RacingManager::FindMaxRaceDistance() const {
    // The optional tells a field without finishers from a finisher at 0 m; only the former falls
    // back to the path.
    std::optional<float> furthest;
    for (const auto& racer : controllers)
        if (racer && racer->pathStats->IsCompleteLap())
            furthest = std::max(furthest.value_or(0.f), Progress(racer).pathDistance());
    const Ref<AIPath> path = currentMissionDataComponent ? currentMissionDataComponent->path : nullptr;
    // Without a level or a path the answer is 0, which makes SumaryRaceResult leave all times as
    // they are.
    return furthest.value_or(path ? path->pathLength : 0.f);
}

std::vector<MissionResult> RacingManager::SumaryRaceResult(MissionResult playerResult, MissionStatus levelState) {
    std::erase(controllers, nullptr);
    if (const float raceDistance = FindMaxRaceDistance(); raceDistance > 0.f)
        ProjectTimes(controllers, raceDistance, levelState == MissionStatus::InCompleted);
    // This can change the player's rank and the orders in the racers' stats, so it has to run
    // before the reward is worked out and the rows are filled.
    if (playerResult.status == MissionStatus::Failure && playerResult.rank >= 2)
        RankFromTheTail(controllers, playerResult);
    playerResult.reward = SummaryReward(playerResult.rank);

    std::vector<MissionResult> results;
    for (const auto& racer : controllers) {
        const std::string& id = racer->vehicleStats->id;
        const MissionStats& progress = Progress(racer);
        const MissionResult own{
            .id = id, .type = playerResult.type, .missionTime = progress.missionTime(), .rank = progress.order()};
        // The player's row is the result passed in, with its new rank and reward. Other rows carry
        // only id, type, time and rank, and keep the defaults elsewhere.
        results.push_back(id == playerResult.id ? playerResult : own);
    }
    return results;
}

}  // namespace Game
