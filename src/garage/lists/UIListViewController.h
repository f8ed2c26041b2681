#pragma once

#include "engine/base/Pool.h"
#include "garage/lists/ListController.h"
#include "garage/lists/ListMotion.h"

namespace Game {

/// The garage's item lists: one of bikes, built once, and one that all the looks share, whose cards are pooled. It also
/// owns the tabs that lead from one kind of look to another.
class UIListViewController : public Component {
public:
    /// A card for each of `Vehicle`, `Character`, `BodyColor` and `BodyDecal`; the other lists borrow one of these.
    std::map<TabType, Template> itemTemplateDatas;
    std::vector<Ref<Toggle>> bikeToggles;       ///< paint, decal, rims, tyres, underglow, smoke
    std::vector<Ref<Toggle>> characterToggles;  ///< rider, passenger
    CardStrip lookStrip;
    CardStrip vehicleStrip;

    /// The item is null when the list that has opened selects nothing.
    Event<std::shared_ptr<ItemData>, TabType> currentItemChanged;

    /// Builds the pools and wires the tabs, once.
    void Init();
    /// Shows a catalogue and selects its item in use.
    void ActiveList(TabType type);
    /// Selects the item in use and slides to it. Without one, `onDone` does not run.
    void ScrollToCurrrent(Action onDone = {});
    /// Lets go of every card's picture.
    void Dispose();

    Ref<UIGarageItemBase> currentItem() const { return current ? current->current : nullptr; }
    void setCurrentItem(Ref<UIGarageItemBase> card);
    /// Makes a paid item of any list the player's.
    void SetOwner(const std::shared_ptr<ItemData>& item, TabType kind);

    /// These two show one set of tabs and turn its first on.
    void SetCustomVehicle(const TabShowable& tabShowable);
    void SetCustomBiker(const TabShowable& tabShowable);
    static bool CheckCustomVehicle(int index, const TabShowable& tabShowable);
    static bool CheckCustomBiker(int index, const TabShowable& tabShowable);
    static void SwitchBikeData(int index);
    static void SwitchCharacterData(int index);
    /// For buttons: turns on one of the bike's tabs.
    void SetTabIndex(int index);

private:
    /// The cards in one strip, and the pool that they came from.
    struct Shelf {
        std::vector<Ref<UIGarageItemBase>> cards;
        TabType viewKind = TabType::Vehicle;
    };

    void BuildPool(TabType viewKind, const Template& cardTemplate);
    ListController& ControllerOf(TabType kind);
    bool showsBikes() const { return current->listType == TabType::Vehicle; }
    Shelf& shelf() { return showsBikes() ? vehicleShelf : lookShelf; }
    /// Leaves the active shelf with `count` cards of the active list's kind, keeping those that fit.
    void ReuseUIContent(size_t count);

    std::map<TabType, Pool<Ref<UIGarageItemBase>>> pools;
    std::map<TabType, std::shared_ptr<ListController>> controllers;
    std::shared_ptr<ListController> current;
    Shelf vehicleShelf;
    Shelf lookShelf;
    bool isInit = false;
    int lastIndex = -1;  ///< the first tab asked for by `SetTabIndex`
};

}  // namespace Game
