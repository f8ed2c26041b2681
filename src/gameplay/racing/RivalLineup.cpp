/*
 * Draws the levels, bikes and looks of the rivals for one race. The levels have to be drawn before
 * the bikes, because their scale values decide how many bikes of each star are wanted.
 */
#include "gameplay/racing/RivalLineup.h"

#include "data/DataManager.h"

namespace Game {
namespace {

// The list arrives by value, so removing and shuffling entries leaves the catalogue as it was.
template <class T>
ListOf<T> DrawLooks(ListOf<T> looks, const VehicleBase::Slot& playersSlot, int count) {
    // A slot holds the item's id.
    if (playersSlot) std::erase_if(looks, [&](const auto& look) { return look->id == playersSlot->prefabName; });
    Random.Shuffle(looks);
    // Taking the smaller size keeps resize from padding a short list with null entries.
    looks.resize(std::min(looks.size(), size_t(count)));
    return looks;
}

}  // namespace

RivalLineup RivalLineup::Draw(const VehicleBase& current, int count) {
    RivalLineup lineup;
    lineup.levels = AIGameLevel::GetAIList(DataManager::UserData->levelPoint(), count);
    lineup.tyres = DrawLooks(DataManager::TireTextureDatas->list, current.tireTexture(), count);
    lineup.paints = DrawLooks(DataManager::BodyColorDatas->list, current.paint(), count);
    lineup.riders = DrawLooks(DataManager::CharacterDatas->list, current.characterMain(), count);
    lineup.bikes = ChooseBikes(DataManager::VehicleDatas->list, current, lineup.levels);
    return lineup;
}

ListOf<VehicleBase> RivalLineup::ChooseBikes(const ListOf<VehicleBase>& catalogue, const VehicleBase& current,
                                             const std::vector<AILevelData>& levels) {
    ListOf<VehicleBase> chosen;
    const auto take = [&](const ListOf<VehicleBase>& bikes, int star, size_t wanted) {
        for (const auto& bike : bikes) {
            if (wanted == 0 || bike->star != star || bike->id == current.id || FindById(chosen, bike->id)) continue;
            chosen.push_back(bike);
            --wanted;
        }
    };

    ListOf<VehicleBase> shuffled = catalogue;
    Random.Shuffle(shuffled);
    take(shuffled, current.star + 1, std::ranges::count_if(levels, [](auto& it) { return it.scaleValue > 1.f; }));
    take(shuffled, current.star, std::ranges::count_if(levels, [](auto& it) { return it.scaleValue < 1.f; }));
    // For a player at star 2 and scales 1.2, 0.9 and 1.0, the lines above take one bike of star 3
    // and one of star 2; the third is sought here among stars 1, 2 and 3, in catalogue order. The
    // difference cannot fall below zero, as no level is counted twice above.
    for (int star = current.star - 1; star <= current.star + 1; ++star)
        take(catalogue, star, levels.size() - chosen.size());
    return chosen;
}

}  // namespace Game
