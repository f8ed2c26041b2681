#pragma once

#include <map>

namespace Game {

/// The kind of an item list, and of its catalogue.
enum class TabType {
    Vehicle = 0,
    Character = 1,
    BodyColor = 2,
    BodyDecal = 3,
    LazangColor = 4,
    TireTexture = 5,
    SmokeColor = 6,
    UnderglowColor = 7,
    CharacterFriend = 8,
};

/// Which tabs the bike on the stand offers. One that is not listed is offered.
using TabShowable = std::map<TabType, bool>;

}  // namespace Game
