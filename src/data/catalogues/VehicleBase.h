#pragma once

#include "data/catalogues/LookItems.h"
#include "data/catalogues/VehicleData.h"

namespace Game {

/// The ids of a bike's upgrade lines.
namespace UpgradeId {
inline constexpr std::string_view topSpeed = "top_speed";
inline constexpr std::string_view acceleration = "acceleration";
inline constexpr std::string_view brake = "brake";
inline constexpr std::string_view nitro = "nitro";
}  // namespace UpgradeId

/// The keys of a bike's option slots.
namespace SlotKey {
inline constexpr std::string_view paint = "body-color";
inline constexpr std::string_view smokeColor = "smoke-color";
inline constexpr std::string_view bodyDecal = "body-decal";
inline constexpr std::string_view lazangPaint = "lazang-color";
inline constexpr std::string_view tireTexture = "tire-texture";
inline constexpr std::string_view underglowColor = "underglow-color";
inline constexpr std::string_view characterMain = "character-main";
inline constexpr std::string_view characterFriend = "character-friend";
}  // namespace SlotKey

/// A bike of the catalogue: its model, its stats and the looks chosen for it.
class VehicleBase : public VehicleData {
public:
    using Line = std::shared_ptr<UpgradeItem>;
    using Slot = std::shared_ptr<SpecialItem>;
    using UpgradeDelegate = Event<Line>;

    /// A line has gained a level.
    static inline UpgradeDelegate OnUpgradeChanged;

    std::string resoucePath = "Vehicles";

    std::shared_ptr<Sprite> thumbnail() const;
    Template prefab() const;

    /// A missing line is logged and gives null; its value reads as 0.
    Line topSpeed() const { return Require(UpgradeId::topSpeed, "top_speed"); }
    Line acceleration() const { return Require(UpgradeId::acceleration, "acceleration"); }
    Line brake() const { return Require(UpgradeId::brake, "handling"); }
    Line nitro() const { return Require(UpgradeId::nitro, "nitro"); }
    float topSpeedValue() const { return ValueOf(topSpeed()); }          ///< km/h
    float accelerationValue() const { return ValueOf(acceleration()); }  ///< m/s²
    float brakeValue() const { return ValueOf(brake()); }                ///< m/s²
    float nitroValue() const { return ValueOf(nitro()); }                ///< seconds
    Line GetUpgrade(std::string_view id) const { return FindById(upgrade, id); }

    int totalUpgradeLevel() const { return SumOverLines(&UpgradeItem::currentLevel); }
    int totalMaxUpgradeLevel() const { return SumOverLines(&UpgradeItem::maxLevel); }
    bool isUpgradeMax() const { return totalUpgradeLevel() >= totalMaxUpgradeLevel(); }
    void SetUpgradeChanged(Line item) { OnUpgradeChanged.Raise(item); }

    /// A slot that the bike lacks gives null.
    Slot GetSlot(std::string_view key) const { return FindById(specialList, key); }
    Slot paint() const { return GetSlot(SlotKey::paint); }
    Slot smokeColor() const { return GetSlot(SlotKey::smokeColor); }
    Slot bodyDecal() const { return GetSlot(SlotKey::bodyDecal); }
    Slot lazangPaint() const { return GetSlot(SlotKey::lazangPaint); }
    Slot tireTexture() const { return GetSlot(SlotKey::tireTexture); }
    Slot underglowColor() const { return GetSlot(SlotKey::underglowColor); }
    Slot characterMain() const { return GetSlot(SlotKey::characterMain); }
    Slot characterFriend() const { return GetSlot(SlotKey::characterFriend); }

    /// The looks that the slots name. Those of an owned bike become owned by being looked up. The paint is null when
    /// the slot of a bike that is not owned holds a colour instead of an id.
    std::shared_ptr<PaintBase> paintPrefab() const;
    std::shared_ptr<SmokeColor> smokeColorPrefab() const;
    std::shared_ptr<DecalBase> bodyDecalPrefab() const;
    std::shared_ptr<PaintBase> lazangPaintPrefab() const;
    std::shared_ptr<DecalBase> tireTexturePrefab() const;
    std::shared_ptr<PaintBase> underglowColorPrefab() const;
    std::shared_ptr<CharacterData> characterMainPrefab() const;
    std::shared_ptr<CharacterData> characterFriendPrefab() const;

    /// Puts the first rider on a bike whose chosen one has no model.
    void ValidateOptions();
    /// Applies the chosen looks to a model of this bike.
    void SetOptionsChanged(SceneObject& bike);
    /// Makes a model follow the paint and wheel catalogues, or stop doing so.
    static void SetListener(SceneObject& bike, bool value);

private:
    Line Require(std::string_view id, std::string_view label) const;
    static float ValueOf(const Line& line) { return line ? line->currentValue() : 0.f; }
    int SumOverLines(int UpgradeItem::* level) const;
};

}  // namespace Game
