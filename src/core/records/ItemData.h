#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/CurrencyType.h"
#include "engine/storage/nrbf/Records.h"

namespace Base {

/// A list of records whose identity matters: selections and listeners compare them by object.
template <class T>
using ListOf = std::vector<std::shared_ptr<T>>;

/// Anything that the player can pick, buy or unlock.
class ItemData {
public:
    std::string name;  ///< an item without one never counts as selected
    std::string id;    ///< the key in saves, and of the trial preference
    std::string idThumb;
    int index = 0;  ///< position in the catalogue
    std::string description;
    bool isPublish = true;
    CurrencyType unlock = CurrencyType::Level;
    int unlockPrice = 1;
    bool isUnlocked = false;
    CurrencyType currencyType = CurrencyType::Soft;
    int price = 1;  ///< in `currencyType`; for `Ad`, videos to watch
    CurrencyType isOwnerBy = CurrencyType::Soft;
    int isOwnerPay = 0;  ///< paid so far
    bool isOwner = false;
    bool isSelected = false;
    int count = -1;  ///< uses

    ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;
    virtual ~ItemData() = default;

    /// When the item's trial ends, in wall-clock ticks; 0 for never. It is kept in the preferences too.
    int64_t timeTrial() const;
    void setTimeTrial(int64_t value);
    bool isTrial() const;

    /// Whether a save has anything to remember about this item.
    bool HasProgress() const { return isUnlocked || isOwner || isOwnerPay > 0; }

    /// Takes over what the player has done with `other`: flags, payment and uses.
    void CopyProgress(const ItemData& other);

    /// Called on a fresh copy: replaces the records that it shares with its source by copies of its own.
    virtual void Unshare() {}

    static constexpr std::string_view recordName = "ItemData";
    void Describe(Nrbf::Fields& fields);

private:
    mutable int64_t _timeTrial = 0;  ///< ticks; 0 until read from the preferences
};

/// The first record that passes the test, or null.
template <class T>
std::shared_ptr<T> FirstOf(const ListOf<T>& records, auto test) {
    for (const auto& record : records) {
        if (test(*record)) return record;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> LastOf(const ListOf<T>& records, auto test) {
    return FirstOf(ListOf<T>(records.rbegin(), records.rend()), test);
}

template <class T>
std::shared_ptr<T> FindById(const ListOf<T>& records, std::string_view id) {
    return FirstOf(records, [&](const T& record) { return record.id == id; });
}

/// A copy that shares nothing with its source.
template <class T>
std::shared_ptr<T> DeepCopy(const T& source) {
    auto copy = std::make_shared<T>(source);
    if constexpr (requires { copy->Unshare(); }) copy->Unshare();
    return copy;
}

template <class T>
void UnshareAll(ListOf<T>& records) {
    for (auto& record : records) record = DeepCopy(*record);
}

/// Gives each record its position as `index`.
template <class T>
void NumberAll(const ListOf<T>& records) {
    int position = 0;
    for (const auto& record : records) record->index = position++;
}

}  // namespace Base
