/*
 * Plays shared explosions and cash bursts at a given place. Explosions go round in a circle: taken
 * from the pool, moved, played, and handed back by their own ParticleReturnPool once they stop.
 * Cash bursts all come from one system that is moved and told to emit.
 */
#include "bike/effects/VFXManager.h"

#include "core/audio/SoundManager.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void VFXManager::Awake() {
    instance = this;
    explosionPool = std::make_shared<ParticlePool>();
    explosionPool->maxSize = size_t(maxPoolSize);
    explosionPool->create = [this] { return CreateExplosion(); };
    explosionPool->onTake = [](Ref<ParticleSystem> effect) { effect->object().SetActive(true); };
    explosionPool->onReturn = [](Ref<ParticleSystem> effect) { effect->object().SetActive(false); };
    explosionPool->onDiscard = [](Ref<ParticleSystem> effect) { Destroy(effect->object()); };
}

Ref<ParticleSystem> VFXManager::CreateExplosion() {
    SceneObject& explosion = explosionFx.Instantiate(transform());
    const Ref<ParticleSystem> effect = explosion.GetComponent<ParticleSystem>();
    // Stopped and cleared, so that nothing shows before Explosion has moved the effect to its
    // place.
    effect->Stop(ParticleSystem::Ending::Clear);
    // The effect holds the pool weakly, so the two do not keep each other alive.
    explosion.GetComponent<ParticleReturnPool>()->pool = explosionPool;
    return effect;
}

void VFXManager::Explosion(Vec3 position) {
    if (!instance) return;
    const Ref<ParticleSystem> effect = instance->explosionPool->Take();
    effect->transform().setPosition(position);
    effect->Play();
    SoundManager::PlayClip(instance->explosionSound);
}

void VFXManager::CashCollect(Vec3 position, int count) {
    if (!instance) return;
    instance->cashCollectFx->transform().setPosition(position);
    instance->cashCollectFx->Emit(count);
}

void ParticleReturnPool::Start() {
    const Ref<ParticleSystem> effect = GetComponent<ParticleSystem>();
    effect->onStopped.Subscribe(this, [this, effect] {
        // If the pool is gone by the time the effect stops, nobody would reuse it, so it removes
        // itself.
        if (const auto home = pool.lock()) {
            home->Return(effect);
        } else {
            Destroy(object());
        }
    });
}

}  // namespace Game
