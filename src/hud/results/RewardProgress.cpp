/*
 * Picks the next prize and counts the games won toward it. Each call of reward() rebuilds the list
 * from the two catalogues, settles on an unowned entry and stores its id. The game count is stored
 * under a key made from that id, so reward() has to run before the key is used. MoveOn records the
 * position in the list, from which the next search goes on.
 */
#include "hud/results/RewardProgress.h"

#include "data/DataManager.h"
#include "engine/storage/Preferences.h"

namespace Game {

namespace {

constexpr char TotalClaimKey[] = "totalClaim";
constexpr char RewardIdKey[] = "rewardId";
constexpr char LastClaimIndexKey[] = "lastClaimIndex";
constexpr int DefaultRewardCash = 50;

void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void StoreRewardId(std::string_view id) {
    Preferences::SetString(RewardIdKey, id);
    Preferences::Save();
}

/// -1 before the first prize.
int LastClaimIndex() {
    return std::max(Preferences::GetInt(LastClaimIndexKey, -1), -1);
}

// Copies these fields alone; the price keeps its default.
std::shared_ptr<RewardBase> CopyOf(const auto& item) {
    const auto copy = std::make_shared<RewardBase>();
    copy->resoucePath = item.resoucePath;
    copy->id = item.id;
    copy->name = item.name;
    copy->isOwner = item.isOwner;
    return copy;
}

}  // namespace

int RewardProgress::totalClaim() {
    return std::max(Preferences::GetInt(TotalClaimKey), 0);
}

void RewardProgress::CountClaim() {
    Store(TotalClaimKey, SaturatingSum(totalClaim(), 1));
}

std::string RewardProgress::CollectedKey() {
    return "collected_" + Preferences::GetString(RewardIdKey);
}

int RewardProgress::collected() {
    if (!games) {
        // Settles the prize first, since CollectedKey reads the stored id.
        reward();
        games = std::max(Preferences::GetInt(CollectedKey()), 0);
    }
    return *games;
}

void RewardProgress::setCollected(int value) {
    reward();
    games = value;
    // After one claim a prize takes 4 games, so a value of 5 leaves 1 over and a value of 3 leaves
    // 0.
    collectOver = std::max(SaturatingSum(value, -collectToClaim()), 0);
    Store(CollectedKey(), value);
}

void RewardProgress::UpdateRewardList() {
    const auto& bikes = DataManager::VehicleDatas->list;
    const auto& tyres = DataManager::TireTextureDatas->list;
    rewardList.clear();
    size_t nextBike = 0;
    size_t nextTyre = 0;
    // While both catalogues last, steps 0 to 6 give tyre, nothing, bike, tyre, bike, nothing,
    // tyre. Once the tyres run out, step 6 falls to a bike.
    for (size_t step = 0; step < bikes.size() + tyres.size(); ++step) {
        if (step % 3 == 0 && nextTyre < tyres.size()) {
            rewardList.push_back(CopyOf(*tyres[nextTyre++]));
        } else if (step % 2 == 0 && nextBike < bikes.size()) {
            rewardList.push_back(CopyOf(*bikes[nextBike++]));
        }
    }
    NumberAll(rewardList);
    if (rewardList.empty()) Log::Warning("Reward List is EMPTY!!!, please check UpdateRewardList()");
}

std::shared_ptr<RewardBase> RewardProgress::reward() {
    UpdateRewardList();
    if (const std::string stored = Preferences::GetString(RewardIdKey); !current && !stored.empty()) {
        Log::Info("Reward NULL --> Check last Process with ID {}", stored);
        current = FindById(rewardList, stored);
    }
    // The cash prize is not final: each call looks for an unowned item again. A stored id that is
    // no longer in the list ends up here too.
    if (!current || current->id == idDefault) {
        current = FirstUnownedAfter(LastClaimIndex());
        if (current) Log::Info("Reward NULL --> Check new Item different last {}", current->id);
    }
    if (!current || current->isOwner) current = PassOwned();
    StoreRewardId(current->id);
    return current;
}

std::shared_ptr<RewardBase> RewardProgress::FirstUnownedAfter(int index) const {
    return FirstOf(rewardList, [index](const RewardBase& entry) { return !entry.isOwner && entry.index > index; });
}

std::shared_ptr<RewardBase> RewardProgress::PassOwned() const {
    // The check also keeps the modulo from dividing by zero. With 6 entries, 5 is followed by 0.
    if (!rewardList.empty()) Store(LastClaimIndexKey, SaturatingSum(LastClaimIndex(), 1) % int(rewardList.size()));
    std::shared_ptr<RewardBase> next = FirstUnownedAfter(LastClaimIndex());
    // Nothing is left further on, so the search starts over from the front.
    if (!next) next = FirstUnownedAfter(-1);
    if (next) {
        Log::Info("Reward is OWNER --> Check new reward {}", next->id);
        return next;
    }
    Log::Info("No reward --> set default");
    next = std::make_shared<RewardBase>();
    next->id = idDefault;
    next->price = DefaultRewardCash;
    return next;
}

int RewardProgress::MoveOn() {
    // Read first, as setCollected(0) resets it.
    const int leftOver = collectOver;
    Store(LastClaimIndexKey, reward()->index);
    current = nullptr;
    // With the old id still stored, reward() would find the same prize again. setCollected then
    // picks the next one and writes the 0 under its key.
    StoreRewardId("");
    setCollected(0);
    return leftOver;
}

}  // namespace Game
