#pragma once

#include "core/Prelude.h"

namespace Game {

enum class AILevelType { LOW = 0, MEDIUM = 1, HIGH = 2 };
NAME_ENUM(AILevelType, LOW, MEDIUM, HIGH)

/// One rival's strength, or one band of strength.
struct AILevelData {
    float boosterRate = 0.f;
    float scaleValue = 1.f;  ///< a rival's factor on top speed, acceleration and brakes
    float pointRate = 0.f;   ///< the least rating at which a band is used
    float pointExtra = 0.f;  ///< what a band adds to the rating
    AILevelType type = AILevelType::LOW;
};

/// Decides from the player's hidden rating how strong the rivals are. It lasts as long as the app.
class AIGameLevel : public Component {
public:
    static inline Ref<AIGameLevel> instance;

    Curve realTimeCurve;    ///< a factor, by the share of the race done
    float scaleUp = 0.15f;  ///< speed scale for each point of rating
    float scaleDown = 1.f;  ///< the rating at which the scale is 1 and a tenth of this
    float levelPointMin = 0.f;
    float levelPointMax = 1.5f;
    AILevelData levelHigh{.pointRate = 0.8f, .type = AILevelType::HIGH};
    AILevelData levelMedium{.pointRate = 0.5f, .type = AILevelType::MEDIUM};
    AILevelData levelLow{.pointRate = 0.2f, .type = AILevelType::LOW};

    /// `take` rivals, strongest first; none without an instance.
    static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);
    static float GetScaleValue(float playerLevelPoint);
    static float GetBosterRate(float playerLevelPoint);
    static float GetScaleValueRealTime(float process, float minValue, float maxValue);
    /// The `pointRate` of the three bands, highest first.
    static void SetAILevel(const std::vector<float>& pointRates);

private:
    void Awake() override;

    float Clamped(float rating) const { return Clamp(rating, levelPointMin, levelPointMax); }
    const AILevelData& NextBand(const std::vector<AILevelData>& chosen, float rating, int take) const;
};

}  // namespace Game
