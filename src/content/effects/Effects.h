#pragma once

// The game's particle effects. Each function adds a child object that carries one, and returns its system.

#include "content/Prelude.h"
#include "engine/render/ParticleSystem.h"

namespace Content {

// Bursts, which wait for `Play`.
ParticleSystem& AddSparks(SceneObject& parent, int count);
ParticleSystem& AddDust(SceneObject& parent);
ParticleSystem& AddRepairBurst(SceneObject& parent);
ParticleSystem& AddConfetti(SceneObject& parent, Vec3 position);

// These two blow along their parent's forward axis. The first waits for `Emit`, the second for `Play`.
ParticleSystem& AddBackfire(SceneObject& pipe);
ParticleSystem& AddBoostFlame(SceneObject& pipe);

// These two run all the time, at a rate of 0 until it is set.
ParticleSystem& AddEngineSmoke(SceneObject& parent, Vec3 position);
ParticleSystem& AddSpeedLines(SceneObject& parent, Vec3 position);

/// The scene's `VFXManager`, with its explosion and its burst of cash.
void BuildSharedEffects(Scene& scene);

}  // namespace Content
