#pragma once

#include "bike/control/ICharacterController.h"
#include "engine/physics/Physics.h"

/// Small operations that the bike, the missions, the HUD and the garage share. The plain ones (clamps, a turn about a
/// world axis, get-or-add) are the engine's own.
namespace Game::GameplayUtilities {

inline constexpr char PlayerTag[] = "Player";
inline constexpr char RagdollTag[] = "Ragdoll";
inline constexpr char BotTag[] = "Bot";

// Whose bike a collider belongs to. Each also hands out the controller, or an empty one with false.
bool IsController(const Collider& collider, Ref<ICharacterController>& controller);
bool IsPlayer(const Collider& collider, Ref<ICharacterController>& controller);
bool IsPlayer(const Collider& collider);
bool IsBot(const Collider& collider, Ref<ICharacterController>& controller);
/// The bike whose thrown rider the collider is. Only the player's rider knows its bike.
bool IsThrownRider(const Collider& collider, Ref<ICharacterController>& controller);
inline bool TryGetContactPlayer(const Collider& collider, Ref<ICharacterController>& controller) {
    return IsPlayer(collider, controller);
}

/// Cash to repair the bike of that id from that share of its health; at least 1.
int GetRepairPrice(float hpPercent, std::string_view id);

/// Clamps to the window, moved by whole turns to the turn that holds the angle.
float ClampAngle(float angle, float min, float max);
bool IsValid(Quat rotation);
inline bool LayerInMask(LayerMask mask, int layer) {
    return (mask >> (layer & 31)) & 1u;
}
inline void SetActive(const Component& component, bool active) {
    component.object().SetActive(active);
}

void RotateAround(Transform& transform, Vec3 pivot, Quat turn);
/// These take the pivot and the turn in the parent's space.
void RotateLocalAround(Transform& transform, Vec3 pivot, Quat turn);
void RotateLocalAround(Transform& transform, Vec3 pivot, Vec3 axis, float degrees);
void RotateLocalAroundFrom(Transform& transform, Vec3 startLocalPoint, Quat startRotation, Vec3 pivot, Quat turn);

}  // namespace Game::GameplayUtilities
