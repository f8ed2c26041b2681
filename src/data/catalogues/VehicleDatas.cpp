/*
 * Manages which bikes the player owns, what is saved of them and which two are suggested next.
 * Saving gathers the bikes with progress into slim records, and loading merges such records back
 * into the catalogue by id. Buying a bike also grants the looks it comes with and makes it
 * current. Suggestions are kept as ids in the preferences, so they are looked up in the catalogue
 * at each read.
 */
#include "data/catalogues/VehicleDatas.h"

#include "data/DataManager.h"
#include "engine/storage/Preferences.h"

namespace Game {
namespace {

constexpr std::string_view firstSuggestionKey = "newVehicleUnlocked_00";
constexpr std::string_view secondSuggestionKey = "newVehicleUnlocked_01";

void StoreSuggestion(std::string_view key, const std::shared_ptr<VehicleBase>& bike) {
    Preferences::SetString(key, bike ? bike->id : "");
    Preferences::Save();
}

// Matches by upper-case name and grants nothing when no item has it, as when the slot holds a
// plain colour. Unlike the lookup behind `paintPrefab`, it never falls back to the first look.
void GrantLook(const auto& catalogue, const VehicleBase::Slot& slot) {
    if (!catalogue || !slot || slot->prefabName.empty()) return;
    const std::string name = ToUpper(slot->prefabName);
    if (const auto look = FirstOf(catalogue->list, [&](const ItemData& item) { return item.name == name; })) {
        look->isUnlocked = look->isOwner = true;
    }
}

// A bike without details counts as costing 0, so it sorts to the front and gets the lowest grade.
int RealPriceOf(const std::shared_ptr<VehicleBase>& bike) {
    return bike->detail ? bike->detail->realPrice : 0;
}

}  // namespace

ListOf<VehicleData> VehicleDatas::saveDataList() {
    // Asking for the current bike of a player who owns none would make one owned.
    const Item inUse = GetOwnerBy(CurrencyType::Soft, false) ? current() : nullptr;
    ListOf<VehicleData> records;
    for (const Item& bike : list) {
        if (!bike->HasProgress()) continue;
        VehicleData& record = *records.emplace_back(std::make_shared<VehicleData>());
        record.id = bike->id;
        record.CopyProgress(*bike);
        record.isSelected = bike == inUse;
        // Only the lists are copied: the record shares its slots and lines with the live bike, so
        // changes made before it is written show up in it.
        record.specialList = bike->specialList;
        record.upgrade = bike->upgrade;
    }
    return records;
}

void VehicleDatas::UpdateFromSaveData(const ListOf<VehicleData>& dataSave) {
    for (const auto& record : dataSave) {
        const Item bike = FindById(list, record->id);
        if (!bike) continue;
        bike->count = record->count;
        bike->isOwnerPay = record->isOwnerPay;
        bike->isSelected = record->isSelected;
        // Unlocking and ownership are only ever added, so a bike that the catalogue gives away
        // stays owned even if an older record says otherwise. The count and the selection are
        // simply replaced.
        bike->isUnlocked |= record->isUnlocked;
        bike->isOwner |= record->isOwner;
        bike->setUpgradeSaveList(record->upgradeSaveList());
        // The bike takes over the record's slots whole, whereas its upgrade lines stay its own and
        // receive only the levels.
        bike->specialList = record->specialList;
    }
}

void VehicleDatas::SetOwner(Item vehicleBase) {
    vehicleBase->isOwner = vehicleBase->isUnlocked = true;
    vehicleBase->isOwnerBy = vehicleBase->currencyType;
    GrantLook(DataManager::SmokeColorDatas, vehicleBase->smokeColor());
    GrantLook(DataManager::BodyColorDatas, vehicleBase->paint());
    GrantLook(DataManager::LazangColorDatas, vehicleBase->lazangPaint());
    GrantLook(DataManager::UnderglowDatas, vehicleBase->underglowColor());
    GrantLook(DataManager::BodyDecalDatas, vehicleBase->bodyDecal());
    GrantLook(DataManager::TireTextureDatas, vehicleBase->tireTexture());
    // Comes last because the pointer is moved away here, and the lines above still read the bike's
    // slots.
    setCurrent(std::move(vehicleBase));
}

void VehicleDatas::LockCar(std::string_view id) {
    const Item bike = FindById(list, id);
    if (!bike || std::ranges::count(list, true, &VehicleBase::isOwner) <= 1) return;
    // The flags are cleared before another owned bike is sought, so that this one no longer counts
    // as owned in that search.
    bike->isUnlocked = bike->isOwner = false;
    if (DataManager::VehicleDatas) DataManager::VehicleDatas->setCurrent(GetOwnerBy(CurrencyType::Soft, false));
}

VehicleDatas::Item VehicleDatas::newVehicleUnlocked_00() {
    return Suggestion(firstSuggestionKey);
}

void VehicleDatas::setNewVehicleUnlocked_00(const Item& value) {
    StoreSuggestion(firstSuggestionKey, value);
}

VehicleDatas::Item VehicleDatas::newVehicleUnlocked_01() {
    return Suggestion(secondSuggestionKey);
}

void VehicleDatas::setNewVehicleUnlocked_01(const Item& value) {
    StoreSuggestion(secondSuggestionKey, value);
}

VehicleDatas::Item VehicleDatas::Suggestion(std::string_view key) {
    const std::string id = Preferences::GetString(key);
    return id.empty() ? nullptr : GetById(id);
}

void VehicleDatas::SetSuggestionUnlock() {
    // Asked for before the owned bikes are filtered out, because asking may itself make a bike
    // owned, and that one must not be offered.
    const Item ridden = current();
    ListOf<VehicleBase> forSale = list;
    std::erase_if(forSale, [](const Item& bike) { return bike->isOwner; });
    if (forSale.size() < 2) return;

    // Takes the first bike that passes the test, or the last one left if none does, and removes it
    // so that the second pick differs from the first. The size check above guarantees that both
    // picks find a bike.
    const auto take = [&](auto test) {
        const Item wanted = FirstOf(forSale, test);
        const Item taken = wanted ? wanted : forSale.back();
        std::erase(forSale, taken);
        return taken;
    };
    const Item next = take([&](const VehicleBase& bike) { return bike.index > ridden->index; });
    const Item better = take([&](const VehicleBase& bike) { return bike.star > ridden->star; });
    // The pair is stored in catalogue order. Riding index 3 with 2 stars, with index 2 (4 stars)
    // and index 5 (2 stars) for sale, `next` is 5 and `better` is 2, so 2 is stored first.
    const bool isInOrder = next->index < better->index;
    setNewVehicleUnlocked_00(isInOrder ? next : better);
    setNewVehicleUnlocked_01(isInOrder ? better : next);
}

void VehicleDatas::ResetSuggestionUnlock() {
    setNewVehicleUnlocked_00(nullptr);
    setNewVehicleUnlocked_01(nullptr);
}

std::optional<std::string> VehicleDatas::GetColorRank(std::string_view rank) const {
    // Without a table there is no first row to fall back on, hence the empty result.
    if (rankColors.empty()) return std::nullopt;
    const auto row = std::ranges::find(rankColors, rank, &VehicleData::RankColor::rank);
    return (row == rankColors.end() ? rankColors.front() : *row).color.ToHex(true);
}

void VehicleDatas::OrderByRealPrice() {
    UpdateIndex();
    // The sort is not stable, so the index is the second key and settles the order of bikes with
    // equal prices.
    std::ranges::sort(list, {}, [](const Item& bike) { return std::pair(RealPriceOf(bike), bike->index); });
    UpdateIndex();
    for (const Item& bike : list) {
        const int price = RealPriceOf(bike);
        // Each limit passed adds one, and a price equal to a limit does not pass it: 5000 gives
        // grade 0, 2 stars and "C"; 12000 gives grade 2, 4 stars and "A". The letter is set
        // outright because `rank` would derive a different one from the stars.
        const int grade = (price > 5000) + (price > 10000) + (price > 20000);
        bike->star = 2 + grade;
        bike->setRank({"CBAS"[grade]});
    }
}

void VehicleDatas::DeleteAllSave() {
    for (const Item& bike : list) FileData::Delete(bike->id);
}

void VehicleDatas::ResetData() {
    OwnedItemDatas::ResetData();
    DeleteAllSave();
}

}  // namespace Game
