#pragma once

#include "data/catalogues/VehicleDatas.h"
#include "gameplay/racing/AIGameLevel.h"

namespace Game {

/// Who lines up against the player. A list that is shorter than the grid is dealt round again.
struct RivalLineup {
    std::vector<AILevelData> levels;
    ListOf<VehicleBase> bikes;
    ListOf<TireTexture> tyres;
    ListOf<PaintBase> paints;
    ListOf<CharacterData> riders;

    /// Draws `count` rivals by the player's rating, on other bikes and in other looks than the player's.
    static RivalLineup Draw(const VehicleBase& current, int count);

    /// A grade above the player's for each rival who is faster than its bike, the player's grade for each who is
    /// slower, and the neighbouring grades from the lowest up for those still without one.
    static ListOf<VehicleBase> ChooseBikes(const ListOf<VehicleBase>& catalogue, const VehicleBase& current,
                                           const std::vector<AILevelData>& levels);

    /// The entry for a place on the grid; an empty list gives an empty one.
    template <class T>
    static T Deal(const std::vector<T>& list, int place) {
        return list.empty() ? T{} : list[size_t(place) % list.size()];
    }
};

}  // namespace Game
