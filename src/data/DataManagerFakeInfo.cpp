/*
 * Builds the player's own rider entry from the saved user data on first request and keeps it;
 * setting another copies its name and country back. The load must have filled UserData first.
 */
#include "data/DataManager.h"
#include "gameplay/racing/opponents/FakePlayerData.h"
#include "gameplay/racing/opponents/FakePlayerDataManager.h"

namespace Game {

std::shared_ptr<FakePlayerBase> DataManager::FakeInfo() {
    if (!fakeInfo) {
        auto card = std::make_shared<FakePlayerBase>();
        card->isPlayer = true;
        card->name = UserData->name;
        card->countryCode = UserData->countryCode;
        card->avatar = FakePlayerDataManager::GetFlagCountry(card->countryCode);
        fakeInfo = std::move(card);
    }
    return fakeInfo;
}

void DataManager::SetFakeInfo(std::shared_ptr<FakePlayerBase> value) {
    // Null drops the kept entry, and the next FakeInfo() builds one anew.
    fakeInfo = std::move(value);
    if (!fakeInfo) return;
    UserData->name = fakeInfo->name;
    UserData->countryCode = fakeInfo->countryCode;
}

}  // namespace Game
