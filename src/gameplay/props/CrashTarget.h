#pragma once

#include "core/Prelude.h"

namespace Game {

/// A prop that a thrown rider is meant to knock over. It notes where it stood, so that the end of the run can show
/// the ones he scattered.
class CrashTarget : public Component {
public:
    float knockDistance = 0.3f;  ///< metres from where it stood beyond which it counts as knocked
    float knockTilt = 20.f;      ///< degrees of tilt beyond which it does

    bool IsKnocked() const;

    /// Every enabled target that has been knocked over, in the order they were enabled.
    static std::vector<Ref<CrashTarget>> Knocked();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 standingPosition;
    Quat standingRotation;
    bool hasStood = false;
};

}  // namespace Game
