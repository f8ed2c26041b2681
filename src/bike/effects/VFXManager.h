#pragma once

#include "core/Prelude.h"
#include "engine/base/Pool.h"

namespace Engine {
struct AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Game {

using ParticlePool = Pool<Ref<ParticleSystem>>;

/// The effects that the whole ride scene shares. Without a manager they are not shown.
class VFXManager : public Component {
public:
    static inline Ref<VFXManager> instance;

    Ref<ParticleSystem> cashCollectFx;
    Template explosionFx;  ///< a particle system that does not loop, with a `ParticleReturnPool`
    int maxPoolSize = 5;   ///< idle explosions that are kept
    std::shared_ptr<AudioClip> explosionSound;

    static void Explosion(Vec3 position);
    static void CashCollect(Vec3 position, int count);

private:
    void Awake() override;
    Ref<ParticleSystem> CreateExplosion();

    std::shared_ptr<ParticlePool> explosionPool;
};

/// Hands its particle system back to a pool when it has stopped; without a pool it destroys it.
class ParticleReturnPool : public Component {
public:
    std::weak_ptr<ParticlePool> pool;

private:
    void Start() override;
};

}  // namespace Game
