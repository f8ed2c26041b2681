/*
 * Runs the garage's lists: a tab sets a garage state, and `ActiveList` puts a catalogue's items on
 * pooled cards and selects the one in use. The active controller decides which shelf and strip the
 * methods work on, so it has to be set before either is touched. Selections, by tap or by code,
 * pass through `setCurrentItem`, which updates the cards and the controller and then raises the
 * event. `Init` must come first, since cards are taken from the pools it builds.
 */
#include "garage/lists/UIListViewController.h"

#include "engine/ui/Toggle.h"
#include "garage/GarageStateManager.h"

namespace Game {
namespace {

struct BikeTab {
    TabType list;
    GarageState state;
};

// The order is that of `bikeToggles`, because a toggle's position is used as the index here.
constexpr std::array<BikeTab, 6> BikeTabs{{
    {TabType::BodyColor, GarageState::CustomBodyColor},
    {TabType::BodyDecal, GarageState::CustomBodyDecal},
    {TabType::LazangColor, GarageState::CustomLazangColor},
    {TabType::TireTexture, GarageState::CustomTireTexture},
    {TabType::UnderglowColor, GarageState::CustomUnderglowColor},
    {TabType::SmokeColor, GarageState::CustomSmokeColor},
}};

bool IsBikeTab(int index) {
    return index >= 0 && index < std::ssize(BikeTabs);
}

bool IsOffered(TabType list, const TabShowable& tabShowable) {
    const auto entry = tabShowable.find(list);
    return entry == tabShowable.end() || entry->second;
}

// Maps a list to the kind whose card template it borrows. Smoke and underglow both give
// `BodyColor`, so going from one to the other can keep the cards on the shelf.
TabType ViewKindOf(TabType list) {
    switch (list) {
        case TabType::CharacterFriend: return TabType::Character;
        case TabType::TireTexture: return TabType::BodyDecal;
        case TabType::LazangColor:
        case TabType::SmokeColor:
        case TabType::UnderglowColor: return TabType::BodyColor;
        default: return list;
    }
}

void WireTabs(const std::vector<Ref<Toggle>>& tabs, Owner owner, void (*onChosen)(int)) {
    for (int index = 0; const Ref<Toggle>& tab : tabs) {
        // The position advances before the null check, so a missing toggle still uses up its
        // number and the later ones keep theirs. A toggle that goes off is ignored.
        const auto onChanged = [onChosen, position = index++](bool isOn) {
            if (isOn) onChosen(position);
        };
        if (tab) tab->onValueChanged.Subscribe(owner, onChanged);
    }
}

void ShowTabs(const std::vector<Ref<Toggle>>& tabs, const std::function<bool(int)>& isOffered) {
    for (int index = 0; const Ref<Toggle>& tab : tabs) SetShown(tab, isOffered(index++));
}

void OpenTabs(const std::vector<Ref<Toggle>>& tabs, const std::vector<Ref<Toggle>>& others,
              const std::function<bool(int)>& isOffered) {
    ShowTabs(others, [](int) { return false; });
    ShowTabs(tabs, isOffered);
    if (!tabs.empty() && tabs.front()) tabs.front()->setOn(true);
}

}  // namespace

void UIListViewController::Init() {
    // A second call would build the pools again and subscribe the tabs twice.
    if (std::exchange(isInit, true)) return;
    for (const auto& [viewKind, cardTemplate] : itemTemplateDatas) BuildPool(viewKind, cardTemplate);
    WireTabs(bikeToggles, this, SwitchBikeData);
    WireTabs(characterToggles, this, SwitchCharacterData);
}

void UIListViewController::BuildPool(TabType viewKind, const Template& cardTemplate) {
    auto& pool = pools[viewKind];
    // Bikes have a parent of their own, and the cards of all looks share the other.
    const Ref<Transform> parent = (viewKind == TabType::Vehicle ? vehicleStrip : lookStrip).contentView;
    pool.create = [this, cardTemplate, parent] {
        const auto card = cardTemplate.Build(parent).GetComponent<UIGarageItemBase>();
        card->OnSelected.Subscribe(this, [this, card](Ref<ItemCard>) {
            // A list that is fading out still takes taps, but is no longer the one in charge.
            if (std::ranges::count(shelf().cards, card) > 0) return setCurrentItem(card);
            card->setIsSelected(false);
        });
        return card;
    };
    pool.onTake = [](Ref<UIGarageItemBase> card) { card->SetActive(true); };
    pool.onReturn = [](Ref<UIGarageItemBase> card) { card->SetActive(false); };
    pool.onDiscard = [](Ref<UIGarageItemBase> card) { Destroy(card->object()); };
}

// Controllers are made on first use and kept, so each list remembers its selected card while
// another is open.
ListController& UIListViewController::ControllerOf(TabType kind) {
    auto& controller = controllers[kind];
    if (!controller) controller = ListController::For(kind);
    return *controller;
}

void UIListViewController::ActiveList(TabType type) {
    const ListOf<ItemData> items = ControllerOf(type).items();
    // `ControllerOf` has just filled this entry. It must become current before the cards are
    // fetched, because `shelf` and the wanted card kind depend on it.
    current = controllers[type];
    ReuseUIContent(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        shelf().cards[i]->Init(items[i]);
        shelf().cards[i]->Fill();
    }
    // `ScrollToCurrrent` returns early when no item is in use, so the selection is cleared here
    // and listeners still hear of the new list, with a null item.
    if (current->GetCurrentIndex() < 0) return setCurrentItem({});
    ScrollToCurrrent();
}

void UIListViewController::ReuseUIContent(size_t count) {
    auto& [cards, viewKind] = shelf();
    const TabType wanted = ViewKindOf(current->listType);
    // Last in, first out: the cards come back in the order in which the grid shows them.
    for (const size_t kept = viewKind == wanted ? count : 0; cards.size() > kept; cards.pop_back()) {
        // These go back to the pool of the old kind, so `viewKind` changes only after the loop.
        // Going from 12 body colours to 8 smoke colours returns 4 cards; going on to decals
        // returns all 8 and takes new ones from the decal pool.
        pools.at(viewKind).Return(cards.back());
    }
    viewKind = wanted;
    while (cards.size() < count) cards.push_back(pools.at(viewKind).Take());
}

void UIListViewController::ScrollToCurrrent(Action onDone) {
    const int index = current ? current->GetCurrentIndex() : -1;
    if (index < 0) return;
    const auto& cards = shelf().cards;
    // Matches the index stored in the item, not the card's place on the shelf. If no card has it,
    // the selection is cleared but the strip still slides.
    const auto card = std::ranges::find(cards, index, [](const auto& each) { return each->item()->index; });
    setCurrentItem(card == cards.end() ? nullptr : *card);
    // When every card fits, they all rest in the middle of the tray and only the selection moves.
    const CardStrip& strip = showsBikes() ? vehicleStrip : lookStrip;
    strip.SlideTo(strip.CentreIfShort(cards.size()) ? 0 : index, std::move(onDone));
}

void UIListViewController::setCurrentItem(Ref<UIGarageItemBase> card) {
    if (!current) return;
    // The old card is deselected first, because the controller's `SetCurrentItem` overwrites the
    // reference to it.
    if (current->current && current->current != card) current->current->setIsSelected(false);
    current->SetCurrentItem(card);
    if (card) card->setIsSelected(true);
    // Raised last, so listeners that ask for `currentItem` get the new card.
    currentItemChanged.Raise(card ? card->item() : nullptr, current->listType);
}

// `kind` may differ from the list on show, but some list must have been opened, as the active
// shelf is refilled.
void UIListViewController::SetOwner(const std::shared_ptr<ItemData>& item, TabType kind) {
    ControllerOf(kind).SetOwner(item);
    // The balance has changed, and with it what else is within reach.
    for (const auto& card : shelf().cards) card->Fill();
    // `Fill` has deselected the cards. If the bought item was selected, it is marked again without
    // a slide or an event; otherwise the item in use is selected anew.
    if (currentItem() && currentItem()->item() == item) return currentItem()->setIsSelected(true);
    ScrollToCurrrent();
}

void UIListViewController::Dispose() {
    for (const Shelf* each : {&vehicleShelf, &lookShelf}) {
        for (const auto& card : each->cards) {
            if (card) card->Clean();
        }
    }
}

void UIListViewController::SetCustomVehicle(const TabShowable& tabShowable) {
    OpenTabs(bikeToggles, characterToggles, [&](int index) { return CheckCustomVehicle(index, tabShowable); });
}

void UIListViewController::SetCustomBiker(const TabShowable& tabShowable) {
    OpenTabs(characterToggles, bikeToggles, [&](int index) { return CheckCustomBiker(index, tabShowable); });
}

// An index outside the six known tabs counts as offered, whereas `CheckCustomBiker` refuses all
// but 0 and 1.
bool UIListViewController::CheckCustomVehicle(int index, const TabShowable& tabShowable) {
    return !IsBikeTab(index) || IsOffered(BikeTabs[size_t(index)].list, tabShowable);
}

bool UIListViewController::CheckCustomBiker(int index, const TabShowable& tabShowable) {
    return index == 0 || (index == 1 && IsOffered(TabType::CharacterFriend, tabShowable));
}

void UIListViewController::SwitchBikeData(int index) {
    if (IsBikeTab(index) && GarageStateManager::IsCustomising()) {
        GarageStateManager::SetState(BikeTabs[size_t(index)].state);
    }
}

void UIListViewController::SwitchCharacterData(int index) {
    if (!GarageStateManager::IsCustomising()) return;
    GarageStateManager::SetState(index == 1 ? GarageState::CustomFriendCharacter : GarageState::CustomCharacter);
}

void UIListViewController::SetTabIndex(int index) {
    for (int position = 0; const Ref<Toggle>& tab : bikeToggles) {
        if (tab) tab->setOn(position == index);
        ++position;
    }
    // The first call sets the state itself; later ones just set the toggles and leave the state to
    // their callbacks. An index of -1 turns the tabs off and leaves the next call to count as the
    // first.
    if (lastIndex != -1) return;
    lastIndex = index;
    SwitchBikeData(index);
}

}  // namespace Game
