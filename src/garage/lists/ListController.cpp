/*
 * Gives the garage's lists one way to read a catalogue, select from it and take ownership,
 * whatever the kind of item. `For` makes a controller for bikes or one for looks, and the caller
 * then sees just the base class. A bike in use is known by its catalogue, while a look in use is
 * read back from the slot of the current bike that it was written to. Selecting stores the card
 * first, then makes an owned item current and saves it; an item not yet owned is merely announced
 * through `SetChanged`.
 */
#include "garage/lists/ListController.h"

#include "data/DataManager.h"
#include "garage/Checkout.h"

namespace Game {
namespace {

class VehicleListController : public ListController {
public:
    VehicleListController() : ListController(TabType::Vehicle) {}

    ListOf<ItemData> items() const override { return {bikes().list.begin(), bikes().list.end()}; }

    int GetCurrentIndex() const override {
        const auto bike = bikes().current();
        return bike ? bike->index : -1;
    }

    void SetCurrentItem(Ref<UIGarageItemBase> card) override {
        // The new card is stored even when it is null, which clears the selection. Selecting the
        // same card again still sets and saves an owned bike, but announces no change.
        const bool isAnother = std::exchange(current, card) != card;
        if (!card) return;
        const auto bike = std::dynamic_pointer_cast<VehicleBase>(card->item());
        if (bike->isOwner) {
            bikes().setCurrent(bike);
            DataManager::Save();
        }
        if (isAnother) bikes().SetChanged(bike);
    }

    void SetOwner(const std::shared_ptr<ItemData>& item) const override {
        Checkout::GrantBike(std::dynamic_pointer_cast<VehicleBase>(item));
    }

private:
    static VehicleDatas& bikes() { return *DataManager::VehicleDatas; }
};

/// Colours, decals, tyres, riders and passengers: each kind fills one slot of the current bike.
template <class Catalogue>
class LookListController : public ListController {
public:
    LookListController(TabType kind, std::shared_ptr<Catalogue> liveCatalogue, std::string_view key)
        : ListController(kind), catalogue(std::move(liveCatalogue)), slotKey(key) {}

    ListOf<ItemData> items() const override { return {catalogue->list.begin(), catalogue->list.end()}; }

    int GetCurrentIndex() const override {
        const auto slot = CurrentSlot();
        // `Fit` writes the id as it stands and the lookup uses lower case, so a slot that holds
        // "Red_01" is searched for as "red_01". No bike, no slot or no match gives -1.
        const auto look = slot ? catalogue->GetById(ToLower(slot->prefabName)) : nullptr;
        return look ? look->index : -1;
    }

    void SetCurrentItem(Ref<UIGarageItemBase> card) override {
        current = card;
        if (!card) return;
        const auto look = AsLook(card->item());
        if (look->isOwner) {
            catalogue->setCurrent(look);
            Fit(*look);
            DataManager::Save();
        }
        // Unlike the bike list, this announces the look even when the same card is selected again.
        catalogue->SetChanged(look);
    }

    // The flags are set before `SetChanged`, so whoever reacts to it finds the look owned. The
    // slot is written next, and checkout is finished last.
    void SetOwner(const std::shared_ptr<ItemData>& item) const override {
        item->isOwner = item->isUnlocked = true;
        catalogue->SetChanged(AsLook(item));
        Fit(*item);
        Checkout::Finish();
    }

private:
    static Catalogue::Item AsLook(const std::shared_ptr<ItemData>& item) {
        return std::dynamic_pointer_cast<typename Catalogue::Item::element_type>(item);
    }

    VehicleBase::Slot CurrentSlot() const {
        const auto bike = DataManager::VehicleDatas->current();
        return bike ? bike->GetSlot(slotKey) : nullptr;
    }

    void Fit(const ItemData& look) const {
        // Without a current bike, or without this slot on it, nothing is written.
        if (const auto slot = CurrentSlot()) slot->prefabName = look.id;
    }

    // Taken once, when the controller is made, so the catalogue must be loaded by then. The bike
    // list reads its pointer from `DataManager` at each call instead.
    const std::shared_ptr<Catalogue> catalogue;
    // A view that owns no text: the key passed in must outlive the controller.
    const std::string_view slotKey;
};

}  // namespace

std::unique_ptr<ListController> ListController::For(TabType kind) {
    // The catalogue's type is deduced from the pointer, so each case names just its catalogue and
    // the slot that its looks fill.
    const auto looks = [kind]<class Catalogue>(const std::shared_ptr<Catalogue>& catalogue, std::string_view slotKey) {
        return std::make_unique<LookListController<Catalogue>>(kind, catalogue, slotKey);
    };
    switch (kind) {
        case TabType::Character: return looks(DataManager::CharacterDatas, SlotKey::characterMain);
        case TabType::CharacterFriend: return looks(DataManager::CharacterFriendDatas, SlotKey::characterFriend);
        case TabType::BodyColor: return looks(DataManager::BodyColorDatas, SlotKey::paint);
        case TabType::BodyDecal: return looks(DataManager::BodyDecalDatas, SlotKey::bodyDecal);
        case TabType::LazangColor: return looks(DataManager::LazangColorDatas, SlotKey::lazangPaint);
        case TabType::TireTexture: return looks(DataManager::TireTextureDatas, SlotKey::tireTexture);
        case TabType::SmokeColor: return looks(DataManager::SmokeColorDatas, SlotKey::smokeColor);
        case TabType::UnderglowColor: return looks(DataManager::UnderglowDatas, SlotKey::underglowColor);
        case TabType::Vehicle: break;
    }
    return std::make_unique<VehicleListController>();
}

}  // namespace Game
