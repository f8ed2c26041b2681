#pragma once

#include "core/Prelude.h"

namespace Engine::Nrbf {
class Fields;
}

namespace Game {

class BikeControlConnecter;

/// A bike's health between runs: the whole of the file that is named after the bike's id.
struct BikeHPSaver {
    std::string id;
    float hp = 0.f;
    bool frontWheelBroken = false;  ///< these two only pass through the file
    bool rearWheelBroken = false;

    void Save(const BikeControlConnecter& controller);
    /// Without a readable file the bike gets full health.
    void Load(BikeControlConnecter& controller);
    void Delete() const;

    static constexpr std::string_view recordName = "BikeHPSaver";
    void Describe(Nrbf::Fields& fields);
};

}  // namespace Game
