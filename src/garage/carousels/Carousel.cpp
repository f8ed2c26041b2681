/*
 * Builds a row of cards from an item list, tracks the selected one and sells its item for cash or
 * videos. A tapped card, or the end of a scroll, goes through setCurrent, which moves the mark,
 * raises the event and chooses the item. Both ways of buying end in Grant and then refill the
 * cards, so marks and prices match the items again.
 */
#include "garage/carousels/Carousel.h"

#include "garage/Checkout.h"

namespace Game {

void Carousel::Start() {
    SetClick(actions.buttonPlay, this, [this] { Use(); });
    SetClick(actions.buttonLock, this, [this] { ScrollToCurrrent(); });
    SetClick(actions.buttonBuySoft, this, [this] { BuySoft(); });
    SetClick(actions.buttonBuyAds, this, [this] { BuyAds(); });
}

void Carousel::LateUpdate() {
    for (const Ref<CheckedCard>& card : uiList) {
        if (card->contentTransform) edges.Apply(card->transform(), card->canvasGroup, *card->contentTransform);
    }
}

void Carousel::AddCards(const ListOf<ItemData>& items) {
    // The same list is not built twice, yet after CleanData it can be, since no cards are left. A
    // different list adds to the cards already there, so replacing them needs CleanData first.
    if (!uiList.empty() && items == list) return;
    list = items;
    for (const auto& item : items) {
        const auto card = itemTemplate.Instantiate(contentTransform).GetComponent<CheckedCard>();
        if (!card) continue;
        card->OnSelected.Subscribe(this, [this, card](Ref<ItemCard>) { setCurrent(card); });
        card->Init(item);
        uiList.push_back(card);
    }
}

void Carousel::FillCards() {
    for (const Ref<CheckedCard>& card : uiList) card->Fill();
    if (selected) selected->setIsSelected(true);
    FillButton();
}

void Carousel::FillButton() const {
    if (selected) actions.ShowFor(selected->item().get());
}

void Carousel::SetActive(bool active) {
    object().SetActive(active);
    if (active) FillData();
}

void Carousel::CleanData() {
    for (const Ref<CheckedCard>& card : std::exchange(uiList, {})) Destroy(card->object());
    selected = {};
}

void Carousel::setCurrent(Ref<CheckedCard> card) {
    // Selecting the same card again raises no event and chooses nothing, but its mark and the
    // buttons are still refreshed.
    if (card != selected) {
        if (selected) selected->setIsSelected(false);
        selected = card;
        OnCurrentChanged.Raise(card);
        if (card) Choose(card->item());
    }
    if (selected) selected->setIsSelected(true);
    FillButton();
}

void Carousel::SlideAndSelect(int index, Action onDone) {
    ScrollToIndex(index, Guarded(this, [this, index, onDone = std::move(onDone)] {
                      // The index is checked after the scroll, when the cards may have changed.
                      // Index 5 among four cards selects nothing, and onDone still runs.
                      if (index < std::ssize(uiList)) setCurrent(uiList[size_t(index)]);
                      if (onDone) onDone();
                  }));
}

void Carousel::Grant(const std::shared_ptr<ItemData>& item) {
    item->isOwner = item->isUnlocked = true;
    Choose(item);
}

bool Carousel::PayCash(int price) const {
    return Checkout::PayCash(price);
}

void Carousel::BuySoft() {
    if (!selected) return;
    const auto item = selected->item();
    if (!item->isOwner && PayCash(item->price)) Grant(item);
    FillCards();
}

void Carousel::BuyAds() {
    if (!selected) return;
    // The item is captured with the callback, so the video counts for it even if another card is
    // selected meanwhile.
    Checkout::RequestVideo(*this, *selected->item(), [this, item = selected->item()] {
        if (Checkout::CountVideo(*item)) Grant(item);
        FillCards();
    });
}

}  // namespace Game
