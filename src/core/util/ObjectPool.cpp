/*
 * Hands out template instances and takes them back into one idle list per template. Spawn records
 * the template under the object's id, and Recycle uses that record to find the list to return it
 * to.
 */
#include "core/util/ObjectPool.h"

namespace Base {

ObjectPool& ObjectPool::instance() {
    static Ref<ObjectPool> pool;
    // The reference empties when the pool is destroyed, and the next call then finds or makes
    // another.
    if (!pool) pool = Scenes::FindComponent<ObjectPool>();
    if (!pool) {
        SceneObject& holder = SceneObject::Create("ObjectPool");
        pool = holder.AddComponent<ObjectPool>();
        holder.SetActive(true);
    }
    return *pool;
}

SceneObject& ObjectPool::Spawn(const Template& recipe, Ref<Transform> parent) {
    ObjectPool& pool = instance();
    auto& idle = pool.pooledObjects[recipe];
    // Idle objects may have been destroyed in the meantime.
    std::erase(idle, nullptr);
    if (idle.empty()) idle.push_back(recipe.Build());
    SceneObject& spawned = *idle.back();
    idle.pop_back();
    pool.spawnedObjects[spawned.instanceId()] = recipe;
    // The parent is set before activation, so code that runs on enabling sees the final place.
    spawned.transform().SetParent(parent, Keep::LocalPose);
    spawned.SetActive(true);
    return spawned;
}

void ObjectPool::Recycle(SceneObject& object) {
    ObjectPool& pool = instance();
    object.transform().SetParent(pool.transform(), Keep::LocalPose);
    // Hidden in either case: an object waiting for the end of the frame would be drawn once more, at the pool.
    object.SetActive(false);
    // The record is removed here, so each spawn allows one return to the pool.
    if (const auto spawned = pool.spawnedObjects.extract(object.instanceId())) {
        pool.pooledObjects[spawned.mapped()].push_back(object);
    } else {
        Destroy(object);
    }
}

}  // namespace Base
