/*
 * Gathers the settings, the player and the catalogues in one object, which starts with default
 * settings and a player called "YOU".
 */
#pragma once

#include "data/catalogues/MiniMissionDatas.h"
#include "data/catalogues/Stage.h"
#include "data/catalogues/VehicleData.h"
#include "data/records/GameConfig.h"
#include "data/records/UserData.h"

namespace Game {

/// The root record of the save file.
struct GameData {
    // Neither this pointer nor the next starts null, and the constructor counts on that to write
    // the name. After `Clone` both objects point at the same settings, so a changed value shows in
    // both.
    std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
    std::shared_ptr<UserData> userData = std::make_shared<UserData>();
    ListOf<StageData> stageDatas;
    ListOf<VehicleData> vehicleDatas;
    ListOf<ItemData> paintDatas;
    ListOf<MiniMissionData> miniMissionDatas;
    ListOf<ItemData> smokeDatas;
    ListOf<ItemData> bodyDecalDatas;
    ListOf<ItemData> tireTextureDatas;
    ListOf<ItemData> lazangColorDatas;
    ListOf<ItemData> underglowDatas;
    ListOf<ItemData> characterDatas;
    ListOf<ItemData> characterFriendDatas;

    GameData() { userData->name = "YOU"; }

    /// A copy that shares every record with this one.
    std::shared_ptr<GameData> Clone() const { return std::make_shared<GameData>(*this); }

    static constexpr std::string_view recordName = "GameData";
    void Describe(Nrbf::Fields& fields);
};

}  // namespace Game
