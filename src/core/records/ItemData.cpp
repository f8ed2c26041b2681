/*
 * Keeps an item's trial end in the preferences under its id, with a cached copy in the object, and
 * defines which fields count as progress and which are stored.
 */
#include "core/records/ItemData.h"

#include "engine/storage/Preferences.h"

namespace Base {

int64_t ItemData::timeTrial() const {
    // Commas are stripped before parsing, so "1,250" reads as 1250; a missing or unreadable entry
    // gives 0. As 0 also means not yet read, an item without a trial looks here on each call.
    if (_timeTrial == 0) _timeTrial = ParseInteger(ReplaceAll(Preferences::GetString(id, "0"), ",", "")).value_or(0);
    return _timeTrial;
}

void ItemData::setTimeTrial(int64_t value) {
    // Every save and load copies every level's trial end, so "none" must not cost a write of the preferences.
    _timeTrial = value;
    // When the key does exist, 0 is still written, which clears the earlier trial.
    if (_timeTrial == 0 && !Preferences::HasKey(id)) return;
    Preferences::SetString(id, std::to_string(_timeTrial));
    Preferences::Save();
}

bool ItemData::isTrial() const {
    return timeTrial() > WallClock::ticks();
}

// Identity, prices and the trial end stay as they are.
void ItemData::CopyProgress(const ItemData& other) {
    isUnlocked = other.isUnlocked;
    isOwner = other.isOwner;
    isSelected = other.isSelected;
    count = other.count;
    isOwnerPay = other.isOwnerPay;
}

void ItemData::Describe(Nrbf::Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("idThumb", idThumb);
    fields("index", index);
    fields("description", description);
    fields("isPublish", isPublish);
    fields("unlock", unlock, "CurrencyType");
    fields("unlockPrice", unlockPrice);
    fields("isUnlocked", isUnlocked);
    fields("currencyType", currencyType, "CurrencyType");
    fields("price", price);
    fields("isOwnerBy", isOwnerBy, "CurrencyType");
    fields("isOwnerPay", isOwnerPay);
    fields("isOwner", isOwner);
    fields("isSelected", isSelected);
    fields("count", count);
    fields("_timeTrial", _timeTrial);
}

}  // namespace Base
