/*
 * Resolves what a bike's slots and upgrade lines name into catalogue looks, resources and totals.
 * Each look getter reads its slot and passes it, with the bike's ownership, to one shared lookup
 * in the matching `DataManager` catalogue. The getters are const for the bike but not for the
 * catalogue: on an owned bike they mark the look they find as owned. Paint has a path of its own
 * because its slot may hold a colour instead of an id.
 */
#include "data/catalogues/VehicleBase.h"

#include "data/DataManager.h"
#include "engine/render/Sprite.h"

namespace Game {
namespace {

bool IsFilled(const VehicleBase::Slot& slot) {
    return slot && !slot->prefabName.empty();
}

// An absent or unfilled slot gives the catalogue's first item, so a caller that must tell "no such
// slot" from "default look" has to test the slot itself. The ownership mark is set on the shared
// item and is never cleared here.
template <class Catalogue>
typename Catalogue::Item LookUp(const std::shared_ptr<Catalogue>& catalogue, const VehicleBase::Slot& slot,
                                bool isOwner) {
    if (!catalogue) return nullptr;
    const auto look = IsFilled(slot) ? catalogue->GetByname(ToUpper(slot->prefabName)) : catalogue->first();
    if (look && isOwner) look->isOwner = true;
    return look;
}

}  // namespace

std::shared_ptr<Sprite> VehicleBase::thumbnail() const {
    return LoadItemResource<Sprite>(*this, resoucePath, "_thumb");
}

Template VehicleBase::prefab() const {
    return LoadItemTemplate(*this, resoucePath);
}

std::shared_ptr<PaintBase> VehicleBase::paintPrefab() const {
    const Slot slot = paint();
    if (IsFilled(slot)) {
        // Looked up without ownership first, so that a look which merely came back for unmatched
        // text is not marked as owned. The id must equal the slot's text in lower case: "Red_01"
        // accepts the id "red_01".
        const auto named = LookUp(DataManager::BodyColorDatas, slot, false);
        if (!named || named->id != ToLower(slot->prefabName)) {
            return isOwner ? LookUp(DataManager::BodyColorDatas, nullptr, true) : nullptr;
        }
    }
    return LookUp(DataManager::BodyColorDatas, slot, isOwner);
}

std::shared_ptr<SmokeColor> VehicleBase::smokeColorPrefab() const {
    return LookUp(DataManager::SmokeColorDatas, smokeColor(), isOwner);
}

std::shared_ptr<DecalBase> VehicleBase::bodyDecalPrefab() const {
    return LookUp(DataManager::BodyDecalDatas, bodyDecal(), isOwner);
}

std::shared_ptr<PaintBase> VehicleBase::lazangPaintPrefab() const {
    return LookUp(DataManager::LazangColorDatas, lazangPaint(), isOwner);
}

std::shared_ptr<DecalBase> VehicleBase::tireTexturePrefab() const {
    return LookUp(DataManager::TireTextureDatas, tireTexture(), isOwner);
}

std::shared_ptr<PaintBase> VehicleBase::underglowColorPrefab() const {
    return LookUp(DataManager::UnderglowDatas, underglowColor(), isOwner);
}

std::shared_ptr<CharacterData> VehicleBase::characterMainPrefab() const {
    return LookUp(DataManager::CharacterDatas, characterMain(), isOwner);
}

std::shared_ptr<CharacterData> VehicleBase::characterFriendPrefab() const {
    return LookUp(DataManager::CharacterFriendDatas, characterFriend(), isOwner);
}

void VehicleBase::ValidateOptions() {
    const Slot slot = characterMain();
    if (!slot) return;
    const auto rider = characterMainPrefab();
    // The slot is changed in place, so later lookups and saves see the new rider. A rider that was
    // found implies a catalogue, which is why it is not tested again.
    if (rider && !rider->prefab()) slot->prefabName = DataManager::CharacterDatas->first()->id;
}

VehicleBase::Line VehicleBase::Require(std::string_view id, std::string_view label) const {
    Line line = GetUpgrade(id);
    if (!line) Log::Error("{} NULL or EMPTY", label);
    return line;
}

// A bike without lines counts as 1 for levels and maxima alike, so `isUpgradeMax` compares 1 with
// 1 and holds. Levels 2, 3, 0 and 1 give 6.
int VehicleBase::SumOverLines(int UpgradeItem::* level) const {
    if (upgrade.empty()) return 1;
    int sum = 0;
    for (const Line& line : upgrade) sum += *line.*level;
    return sum;
}

}  // namespace Game
