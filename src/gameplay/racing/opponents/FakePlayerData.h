#pragma once

#include <memory>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Game {

/// Who a rider claims to be.
struct FakePlayerData {
    std::string name;
    std::string country;
    std::string countryCode;
    std::string ipAddress;
};

/// A rider's card in a list of players.
struct FakePlayerBase : FakePlayerData {
    bool isPlayer = false;
    int order = -1;                          ///< the rank shown
    std::shared_ptr<Engine::Sprite> avatar;  ///< the flag

    std::shared_ptr<FakePlayerBase> Clone() const { return std::make_shared<FakePlayerBase>(*this); }
};

}  // namespace Game
