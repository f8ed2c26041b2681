#pragma once

#include <map>

#include "core/Prelude.h"

namespace Base {

/// Keeps idle instances of templates for reuse.
class ObjectPool : public Component {
public:
    /// The pool in the loaded scenes, or a new one.
    static ObjectPool& instance();

    /// An idle instance of the template, or a new one, which `Recycle` will keep.
    static SceneObject& Spawn(const Template& recipe, Ref<Transform> parent = {});
    /// Takes the object off its parent at once. It is kept if the pool spawned it, and destroyed otherwise.
    static void Recycle(SceneObject& object);

private:
    std::map<Template, std::vector<Ref<SceneObject>>> pooledObjects;
    std::map<ObjectId, Template> spawnedObjects;
};

namespace ObjectPoolExtensions {
inline void Recycle(SceneObject& object) {
    ObjectPool::Recycle(object);
}
inline void Recycle(const Component& component) {
    ObjectPool::Recycle(component.object());
}
}  // namespace ObjectPoolExtensions

}  // namespace Base
