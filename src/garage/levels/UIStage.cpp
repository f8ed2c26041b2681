/*
 * Fills a button for a stage or a level and makes that item current on a click, then tells its
 * subscribers.
 */
#include "garage/levels/UIStage.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"

namespace Game {

template <class T>
void PlaceButton<T>::Awake() {
    SetClick(GetComponentInChildren<Button>(), this, [this] { OnClick(); });
}

template <class T>
void PlaceButton<T>::InitData(std::shared_ptr<T> item) {
    if (item) data = std::move(item);
}

template <class T>
void PlaceButton<T>::FillData(std::shared_ptr<T> item) {
    InitData(std::move(item));
    if (!data) return;
    object().name = data->name;
    if (data->thumbnail) SetSprite(thumbnail, data->thumbnail);
    SetText(title, data->name);
    // The player must be past the required level: a requirement of 5 opens at level 6. An item
    // already unlocked stays so.
    data->isUnlocked |=
        data->unlock == CurrencyType::Level && data->unlockPrice < DataManager::UserData->levelData.level();
    SetShown(iconNotice, data->count < 0);
    SetShown(iconLock, !data->isUnlocked);
}

template <class T>
void PlaceButton<T>::OnClick() {
    if (!data) return;
    // A negative count marks an item not yet clicked. Raising it to 0 hides the notice at the next
    // fill.
    data->count = std::max(data->count, 0);
    if constexpr (std::is_same_v<T, Stage>) {
        DataManager::StageDatas->setCurrent(data);
    } else {
        DataManager::StageDatas->setCurrentLevel(data);
    }
    OnSelected.Raise(this);
}

// The template's bodies are in this source file, so both types must be instantiated here to link
// elsewhere.
template class PlaceButton<Stage>;
template class PlaceButton<StageLevel>;

}  // namespace Game
