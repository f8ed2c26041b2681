#pragma once

#include "core/Prelude.h"

namespace Velkor {

/// How a rider moves with the bike.
struct BikerAnimationConfig {
    Vec3 maxHipPosOffset{0.2f, 0.f, 0.f};         ///< metres the hips shift at full lean
    float maxHipRotOffset = 20.f;                 ///< degrees they roll
    float maxSpineRotOffset = 10.f;               ///< degrees the spine rolls
    float maxKneeOffset = 0.2f;                   ///< metres the knees spread
    float spineTipOffset = 10.f;                  ///< degrees the chest pitches beyond the spine
    float normalSpeedThreshold = 1.f;             ///< m/s; below it the rider sits idle
    float highSpeedThreshold = 10.f;              ///< m/s; from here the rider tucks in
    float leanSpeed = 20.f;                       ///< 1/s
    float transitionSpeed = 3.f;                  ///< 1/s, from pose to pose
    float transitionHipPositionSpeedScale = 5.f;  ///< how much faster the hips follow while riding
    Curve spineLeanRotateCurve;                   ///< share of the spine's roll by share of the lean
    float headAimXOffset = 0.f;                   ///< degrees of pitch
};

}  // namespace Velkor
