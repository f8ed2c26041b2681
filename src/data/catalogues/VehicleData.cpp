/*
 * Keeps a bike's grade, upgrade lines and option slots, and maps them to the fields of a saved
 * record. Lines and slots are shared objects found by id and changed in place, so whoever holds
 * one sees the change. The line last looked up is remembered as the current one, and the first
 * line stands in when there is none.
 */
#include "data/catalogues/VehicleData.h"

#include <array>

namespace Game {

const VehicleData::Detail& VehicleData::detailOrBlank() const {
    static const Detail blank;
    return detail ? *detail : blank;
}

// The letter is worked out once and kept, so a later change of `star` does not alter it; call
// `setRank` for that. A star of 3 gives "A", while -1 or 6 gives "-".
const std::string& VehicleData::rank() const {
    static constexpr std::array letters = {"D", "C", "B", "A", "S", "SS"};
    if (_rank.empty()) _rank = star >= 0 && star < std::ssize(letters) ? letters[static_cast<size_t>(star)] : "-";
    return _rank;
}

std::shared_ptr<UpgradeItem> VehicleData::current() {
    if (!_current && !upgrade.empty()) _current = upgrade.front();
    return _current;
}

// Saved lines that the bike lacks are skipped, and lines without a record keep their level. Levels
// are taken as they are, without a check against the maximum.
void VehicleData::setUpgradeSaveList(const ListOf<UpgradeItemSave>& saved) {
    for (const auto& record : saved) {
        if (const auto line = FindById(upgrade, record->id)) line->currentLevel = record->currentLevel;
    }
}

std::shared_ptr<SpecialItem> VehicleData::SetSpecialItem(std::string_view id, std::string prefabName) {
    auto slot = FindById(specialList, id);
    if (slot) slot->prefabName = std::move(prefabName);
    return slot;
}

std::shared_ptr<UpgradeItem> VehicleData::GetUpgradeById(std::string_view value) {
    // A failed search stores null, which makes `current` fall back to the first line and remember
    // that instead.
    _current = FindById(upgrade, value);
    return current();
}

void VehicleData::UpdateById(std::string_view value) {
    if (const auto line = GetUpgradeById(value)) Update(*line);
}

void VehicleData::Update(UpgradeItem& itemUpdate) {
    if (!itemUpdate.isMax()) ++itemUpdate.currentLevel;
}

// Builds the ids that lookups use from the display names: "Top Speed" becomes "top_speed", the id
// in `UpgradeId`.
void VehicleData::UpdateItemUpdateIdByName() {
    for (const auto& line : upgrade) {
        line->id = ToLower(line->name);
        std::ranges::replace(line->id, ' ', '_');
        line->id = std::string(Trim(line->id));
    }
}

void VehicleData::Unshare() {
    UnshareAll(upgrade);
    UnshareAll(specialList);
    if (detail) detail = DeepCopy(*detail);
    // The remembered line still belongs to the bike this one was copied from; cleared, it is
    // chosen again from the bike's own lines.
    _current = nullptr;
}

void VehicleData::Describe(Nrbf::Fields& fields) {
    ItemData::Describe(fields);
    fields("star", star);
    fields("rankColor", rankColor);
    fields("_rank", _rank);
    fields("_current", _current);
    // The strings are the record's own field names and need not match the members, so renaming a
    // member must leave them alone.
    fields("_upgradeList", upgrade);
    fields("_specialList", specialList);
    fields("detail", detail);
}

void VehicleData::Detail::Describe(Nrbf::Fields& fields) {
    fields("name", name);
    fields("brandName", brandName);
    fields("bikeName", bikeName);
    fields("type", type);
    fields("realPrice", realPrice);
    fields("engineCC", engineCC);
    fields("engine", engine);
    fields("power", power);
    fields("torque", torque);
    fields("weight", weight);
    fields("topSpeed", topSpeed);
    fields("gearBox", gearBox);
    fields("driveTrain", driveTrain);
}

}  // namespace Game
