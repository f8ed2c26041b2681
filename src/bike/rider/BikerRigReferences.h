#pragma once

#include "core/Prelude.h"
#include "engine/animation/Constraints.h"

namespace Velkor {

/// Names a character's constraints and the targets that they follow.
class BikerRigReferences : public Component {
public:
    Ref<ParentConstraint> hipRig;
    Ref<RotationConstraint> spineRootRig, spineTipRig;
    Ref<TwoBoneConstraint> RightLegRig, LeftLegRig, RightHandRig, LeftHandRig;
    Ref<AimConstraint> headRig, NeckRig;

    Ref<Transform> hipTarget, spineRootTarget, spineTipTarget;
    Ref<Transform> rightLegTarget, rightLegHint, leftLegTarget, leftLegHint;
    Ref<Transform> rightHandTarget, rightHandHint, leftHandTarget, leftHandHint;
    Ref<Transform> headLookAtTarget;
    Ref<Transform> friendLeftHandTarget, friendRightHandTarget;  ///< where a passenger holds on

    float leanSpeed = 50.f;  ///< 1/s; has no effect: the seat's tuning sets the rate
};

}  // namespace Velkor
