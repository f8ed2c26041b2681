/*
 * Turns the player's rating into a list of rivals, one at a time. NextBand looks at those already
 * chosen to pick the next band, whose extra points then shift the rating from which the rival's
 * factors are worked out. All of it goes through the one instance that Awake sets.
 */
#include "gameplay/racing/AIGameLevel.h"

namespace Game {

void AIGameLevel::Awake() {
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

std::vector<AILevelData> AIGameLevel::GetAIList(float playerLevelPoint, int take) {
    std::vector<AILevelData> rivals;
    while (instance && int(rivals.size()) < take) {
        const AILevelData& band = instance->NextBand(rivals, playerLevelPoint, take);
        const float rating = band.pointExtra + playerLevelPoint;
        rivals.push_back(
            {.boosterRate = GetBosterRate(rating), .scaleValue = GetScaleValue(rating), .type = band.type});
    }
    return rivals;
}

/// One or two strong rivals, up to half of middle strength, and weak ones for the rest.
const AILevelData& AIGameLevel::NextBand(const std::vector<AILevelData>& chosen, float rating, int take) const {
    const auto count = [&](AILevelType type) { return int(std::ranges::count(chosen, type, &AILevelData::type)); };
    // With the default rate of 0.8, a rating of 1 allows one strong rival and 1.4 allows two.
    const int mostStrong = Clamp(RoundToInt(rating / levelHigh.pointRate), 1, 2);
    if (rating >= levelHigh.pointRate && count(AILevelType::HIGH) < mostStrong) return levelHigh;
    // An odd field rounds up: of five rivals, three may be of middle strength.
    if (rating >= levelMedium.pointRate && count(AILevelType::MEDIUM) * 2 < take) return levelMedium;
    // The weak band is the fallback whatever the rating; its own `pointRate` is not checked.
    return levelLow;
}

float AIGameLevel::GetScaleValue(float playerLevelPoint) {
    const AIGameLevel& level = *instance;
    // Needs an instance. By default a rating of 0 gives 0.95, 1 gives 1.1, and 1.5 or more gives
    // 1.175.
    return 0.1f * level.scaleDown + 1.f - level.scaleUp * (level.scaleDown - level.Clamped(playerLevelPoint));
}

float AIGameLevel::GetBosterRate(float playerLevelPoint) {
    return (instance->scaleUp + instance->scaleDown) * instance->Clamped(playerLevelPoint);
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
    return instance ? Clamp(instance->realTimeCurve.Evaluate(process), minValue, maxValue) : 1.f;
}

void AIGameLevel::SetAILevel(const std::vector<float>& pointRates) {
    // A list of fewer than three changes nothing, and entries after the third are ignored.
    if (!instance || pointRates.size() < 3) return;
    instance->levelHigh.pointRate = pointRates[0];
    instance->levelMedium.pointRate = pointRates[1];
    instance->levelLow.pointRate = pointRates[2];
}

}  // namespace Game
