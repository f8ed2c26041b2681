#pragma once

#include <algorithm>

#include "core/records/ItemData.h"

namespace Base {

/// The type's name without its namespace, for the log.
std::string ItemTypeName(const std::type_info& type);

/// A catalogue of items with one of them current. Lookups return the catalogue's own items, to be changed in place.
template <class T>
class ItemDatas {
public:
    using Item = std::shared_ptr<T>;
    using DataChangedDelegate = Event<Item>;

    ListOf<T> list;

    /// One event for each exact item type: a change of a derived type's item does not reach its base's subscribers.
    static inline DataChangedDelegate OnChanged;

    ItemDatas() = default;
    ItemDatas(const ItemDatas&) = default;
    ItemDatas& operator=(const ItemDatas&) = default;
    virtual ~ItemDatas() = default;

    /// The item in use; null only in an empty catalogue. Reading it marks it owned and selected.
    Item current() {
        if (!HasCurrent()) _current = FirstOf(list, [](const T& item) { return item.isSelected && item.isOwner; });
        if (!HasCurrent()) _current = FirstOf(list, [](const T& item) { return item.isOwner; });
        if (!HasCurrent()) _current = first();
        if (_current) _current->isOwner = _current->isSelected = true;
        return _current;
    }

    void setCurrent(Item value) {
        if (value == _current) return;
        // Not only the last item: a selection restored from a save is a mere flag until it is first read.
        for (const Item& item : list) item->isSelected = false;
        if (_current) _current->isSelected = false;
        _current = value;
        if (!value) return;
        value->isSelected = true;
        Log::Info("{} Current OnChanged {}", ItemTypeName(typeid(T)), value->id);
        SetChanged(value);
    }

    Item first() const { return list.empty() ? nullptr : list.front(); }

    /// The most used item; the earliest on a tie.
    Item favorite() const { return list.empty() ? nullptr : *std::ranges::max_element(list, {}, &T::count); }

    void SetChanged(Item data) { OnChanged.Raise(data); }

    /// These three give the current item when nothing matches.
    Item GetById(std::string_view id) { return OrCurrent(FindById(list, id)); }
    Item GetByname(std::string_view name) {
        return OrCurrent(FirstOf(list, [&](const T& item) { return item.name == name; }));
    }
    Item GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
        const ListOf<T> candidates = itemData ? GetAllDiffirentBy(*itemData) : list;
        return OrCurrent(FirstOf(candidates, [&](const T& item) { return item.isUnlocked == isUnlocked; }));
    }

    /// Every other item, in a random order.
    ListOf<T> GetAllDiffirentBy(const ItemData& itemData) const {
        ListOf<T> others = InOrder(true);
        std::erase_if(others, [&](const Item& item) { return item->id == itemData.id; });
        return others;
    }

    /// These give null when nothing matches. As a kind of unlock, `Soft` stands for any.
    Item GetNotUnlocked(bool random) const { return GetNotUnlockedBy(CurrencyType::Soft, random); }
    Item GetNotUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(unlockType, random, &ItemData::isUnlocked, false);
    }
    Item GetUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(unlockType, random, &ItemData::isUnlocked, true);
    }
    Item GetOwnerBy(CurrencyType unlockType, bool random) const {
        return Pick(unlockType, random, &ItemData::isOwner, true);
    }

    /// The player's part of the catalogue.
    ListOf<ItemData> saveList() const {
        ListOf<ItemData> records;
        for (const Item& item : list) {
            if (!item->HasProgress()) continue;
            const auto& record = records.emplace_back(std::make_shared<ItemData>());
            record->id = item->id;
            record->isOwnerBy = item->isOwnerBy;
            record->CopyProgress(*item);
        }
        return records;
    }

    void UpdateFromSaveData(const ListOf<ItemData>& saved) {
        for (const auto& record : saved) {
            if (const Item item = FindById(list, record->id)) {
                item->isOwnerBy = record->isOwnerBy;
                item->CopyProgress(*record);
            }
        }
        current();
    }

    virtual void UpdateIdByName() {
        for (const Item& item : list) {
            item->id = ToLower(item->name);
            std::ranges::replace_if(item->id, [](char c) { return c == ' ' || c == '-'; }, '_');
            item->id = std::string(Trim(item->id));
        }
    }

    virtual void UpdateIndex() { NumberAll(list); }

    virtual void ResetData() {
        for (const Item& item : list) {
            item->count = item->isOwnerPay = 0;
            item->isUnlocked = item->isOwner = false;
        }
    }

    /// See `DeepCopy`.
    void Unshare() {
        UnshareAll(list);
        _current = nullptr;
    }

private:
    bool HasCurrent() const { return _current && !_current->name.empty(); }

    Item OrCurrent(Item found) {
        const Item fallback = current();
        return found ? found : fallback;
    }

    ListOf<T> InOrder(bool random) const {
        ListOf<T> items = list;
        if (random) Random.Shuffle(items);
        return items;
    }

    Item Pick(CurrencyType unlockType, bool random, bool ItemData::* flag, bool wanted) const {
        return FirstOf(InOrder(random), [&](const T& item) {
            return item.*flag == wanted && (unlockType == CurrencyType::Soft || item.unlock == unlockType);
        });
    }

    Item _current;
};

}  // namespace Base
