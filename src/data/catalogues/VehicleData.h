#pragma once

#include "core/records/ItemData.h"
#include "core/records/ProgressRecords.h"

namespace Game {

/// A bike as the save file holds it: an item with a grade, upgrade lines and option slots.
class VehicleData : public ItemData {
public:
    /// The figures that the garage shows.
    struct Detail {
        std::string name;
        std::string brandName;
        std::string bikeName;
        std::string type;
        int realPrice = 0;
        float engineCC = 0.f;
        std::string engine;
        float power = 0.f;     ///< hp
        float torque = 0.f;    ///< N·m
        float weight = 0.f;    ///< kg
        float topSpeed = 0.f;  ///< km/h
        std::string gearBox;
        std::string driveTrain;

        static constexpr std::string_view recordName = "VehicleData+Detail";
        void Describe(Nrbf::Fields& fields);
    };

    /// A row of the catalogue's table of rank colours.
    struct RankColor {
        std::string rank;
        std::string description;
        Color color{1.f, 0.f, 0.f, 1.f};
    };

    int star = 1;           ///< the grade, 0 to 5
    std::string rankColor;  ///< hexadecimal, without "#"
    ListOf<UpgradeItem> upgrade;
    ListOf<SpecialItem> specialList;
    std::shared_ptr<Detail> detail;  ///< null in a saved record

    const Detail& detailOrBlank() const;

    /// The rank letter; unless one was set, that of `star` at the first read.
    const std::string& rank() const;
    void setRank(std::string value) { _rank = std::move(value); }

    /// The upgrade line last looked up, else the first.
    std::shared_ptr<UpgradeItem> current();
    void setCurrent(std::shared_ptr<UpgradeItem> value) { _current = std::move(value); }

    ListOf<UpgradeItemSave> upgradeSaveList() const { return {upgrade.begin(), upgrade.end()}; }
    /// Gives each line the level of the saved line with its id.
    void setUpgradeSaveList(const ListOf<UpgradeItemSave>& saved);

    /// Fills a slot and returns it, or null when the bike has no such slot.
    std::shared_ptr<SpecialItem> SetSpecialItem(std::string_view id, std::string prefabName);

    /// An id that no line has gives the first line.
    std::shared_ptr<UpgradeItem> GetUpgradeById(std::string_view value);
    void UpdateById(std::string_view value);
    /// Raises the line by a level, unless it is at its maximum.
    static void Update(UpgradeItem& itemUpdate);
    void UpdateItemUpdateIdByName();

    void Unshare() override;

    static constexpr std::string_view recordName = "VehicleData";
    void Describe(Nrbf::Fields& fields);

private:
    mutable std::string _rank;
    std::shared_ptr<UpgradeItem> _current;
};

}  // namespace Game
