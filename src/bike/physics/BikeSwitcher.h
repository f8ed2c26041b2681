#pragma once

// For a scene that is ridden without the game's controller.

#include "core/Prelude.h"

namespace Engine {
class Button;
}

namespace Velkor {

class BikePhysics;

/// Keeps one bike of a list active, and cycles through them.
class BikeSwitcher : public Component {
public:
    std::vector<Ref<BikePhysics>> bikes;
    Ref<Button> nextBikeButton, previousBikeButton;  ///< optional
    int currentBikeIndex = 0;

    void SwitchToNextBike() { SwitchBy(1); }
    void SwitchToPreviousBike() { SwitchBy(-1); }
    Ref<BikePhysics> GetCurrentBike() const { return BikeAt(currentBikeIndex); }
    void EnableBike(int index);
    void DisableBike(int index);
    static std::string RemovePrefix(std::string_view text, std::string_view prefix);

private:
    void Awake() override;

    void SwitchBy(int step);
    Ref<BikePhysics> BikeAt(int index) const;
};

/// Buttons that end the crash of the switcher's bike, or put it back at its origin.
class ResetBike : public Component {
public:
    Ref<BikeSwitcher> bikeSwitcher;
    Ref<Button> UnRagdollBikeButton, resetBikeButton;  ///< optional

    void UnRagdollBike();
    void ResetCurrentBike();

private:
    void Start() override;
};

}  // namespace Velkor
