#pragma once

#include "core/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// How a prop flies apart.
struct BreakSettings {
    float autoHide = 2.5f;         ///< seconds until the pieces are cleared; 0 or less leaves them
    float explosionForce = 5.f;    ///< N, for one step
    float explosionRadius = 2.5f;  ///< metres
    float rigidbodyMass = 0.01f;   ///< kg of each piece
    bool useGravity = true;
};

/// One piece of a breakable prop.
class BreakObj : public Component {
public:
    Ref<RigidBody> rigid;  ///< its own when left empty
    Vec3 defaultLocalPosition;
    Vec3 defaultLocalRotation;  ///< Euler degrees

    bool isBreaking = false;  ///< thrown, and not yet put back

    /// Puts the piece back in its place, shown or hidden.
    void Reset(bool active);
    /// Throws the piece away from `positionForce`; the zero vector stands for the piece's own position.
    Routine AddExplosionForce(Vec3 positionForce, BreakSettings settings);

private:
    bool FindBody();
};

/// Swaps a prop's intact model for its pieces and throws them. It is whole again whenever it is enabled.
class BreakManager : public Component, public BreakSettings {
public:
    Ref<SceneObject> hideVitural;          ///< the intact model
    Vec3 extraPosForce;                    ///< metres from the prop to the centre of the blast, in its axes
    std::vector<Ref<BreakObj>> breakObjs;  ///< those on the active children when left empty

    void Break();
    /// Keeps the settings for later breaks.
    void Break(BreakSettings settings);
    Routine DOBreak(BreakSettings settings);
    /// With `active` the pieces are shown in their places, else the intact model.
    void Reset(bool active);

    /// For the author of a prop: makes every child a hidden piece.
    void AddComponentToChildren();

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Game
