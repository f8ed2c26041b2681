#pragma once

#include "garage/ActionButtons.h"
#include "garage/carousels/UISelectItemBase.h"
#include "garage/lists/ListMotion.h"

namespace Game {

/// A sideways list of cards that fade at its edges, with buttons that buy the selected item. It is empty until it is
/// given its items.
class Carousel : public Component {
public:
    Template itemTemplate;
    Ref<Transform> contentTransform;  ///< parent of the cards
    ActionButtons actions;
    CardStrip strip;
    EdgeFade edges;

    std::vector<Ref<CheckedCard>> uiList;
    /// Another card has been selected.
    Event<Ref<CheckedCard>> OnCurrentChanged;

    virtual void FillData() { FillCards(); }
    /// Selects the item in use, once the list has slid to it.
    virtual void ScrollToCurrrent(Action /*onDone*/ = {}) {}
    void ScrollToIndex(int index, Action onDone) const { strip.SlideTo(index, std::move(onDone)); }
    void SetActive(bool active);
    void CleanData();
    void FillButton() const;

    Ref<CheckedCard> current() const { return selected; }
    void setCurrent(Ref<CheckedCard> card);

protected:
    /// Adds a card for each item, unless these are the items that it was last given.
    void AddCards(const ListOf<ItemData>& items);
    void FillCards();
    /// Slides to a position and then selects its card.
    void SlideAndSelect(int index, Action onDone);

private:
    /// An item has been selected, whether it is owned or not.
    virtual void Choose(const std::shared_ptr<ItemData>&) {}
    /// An item has been paid for.
    virtual void Grant(const std::shared_ptr<ItemData>& item);
    virtual bool PayCash(int price) const;
    /// The button of an item that is owned.
    virtual void Use() {}

    void Start() override;
    void LateUpdate() override;
    void BuySoft();
    void BuyAds();

    ListOf<ItemData> list;
    Ref<CheckedCard> selected;
};

/// A carousel of cards of type `Card`.
template <class Card>
class UIItemBaseListView : public Carousel {
public:
    void InitData(const ListOf<typename Card::Item>& items) { AddCards({items.begin(), items.end()}); }
};

}  // namespace Game
