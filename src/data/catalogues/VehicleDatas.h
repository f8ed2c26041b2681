#pragma once

#include "data/catalogues/LookCatalogues.h"
#include "data/catalogues/VehicleBase.h"

namespace Game {

/// The bike catalogue. Its current item is the bike that the player rides.
class VehicleDatas : public OwnedItemDatas<VehicleBase> {
public:
    std::vector<VehicleData::RankColor> rankColors;

    /// The player's part of the catalogue. Only the current bike is marked selected, whatever the garage is showing.
    ListOf<VehicleData> saveDataList();
    void UpdateFromSaveData(const ListOf<VehicleData>& dataSave);

    /// Makes the bike owned and current, with the looks that it comes in. The caller pays first and saves after.
    void SetOwner(Item vehicleBase);
    /// Takes a bike back, unless it is the player's last.
    void LockCar(std::string_view id);

    /// The two bikes that the garage offers next, or null. They are kept in the preferences.
    Item newVehicleUnlocked_00();
    void setNewVehicleUnlocked_00(const Item& value);
    Item newVehicleUnlocked_01();
    void setNewVehicleUnlocked_01(const Item& value);
    /// Suggests the next bike and a better one. With fewer than two left to buy, the old suggestions stay.
    void SetSuggestionUnlock();
    void ResetSuggestionUnlock();
    bool IsShowSuggestion() { return newVehicleUnlocked_00() && newVehicleUnlocked_01(); }

    /// The rank's colour as "RRGGBBAA"; that of the first row for an unknown rank.
    std::optional<std::string> GetColorRank(std::string_view rank) const;
    /// km/h
    static float CalculateRealSpeed(float star, float power) {
        return power * 0.1f + (star * star * 0.05f + 1.f) * 130.f;
    }
    /// An authoring tool: sorts and grades the bikes by their real prices.
    void OrderByRealPrice();

    /// Deletes every bike's health file.
    void DeleteAllSave();
    void ResetData() override;
    std::shared_ptr<VehicleDatas> Clone() const { return DeepCopy(*this); }

private:
    Item Suggestion(std::string_view key);
};

}  // namespace Game
