/*
 * Turns a recipe into scene objects. Both Instantiate overloads go through Build, which makes an
 * inactive root, lets the builder fill it and then parents it; activation comes last, once the
 * pose is set.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace Engine {

struct Template::Recipe {
    std::string name;
    Builder build;
};

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

const std::string& Template::name() const {
    static const std::string none;
    return recipe ? recipe->name : none;
}

SceneObject& Template::Build(Ref<Transform> parent) const {
    if (!recipe) throw std::logic_error("An empty template cannot be instantiated");
    SceneObject& root = SceneObject::Create(recipe->name);
    try {
        recipe->build(root);
    } catch (...) {
        // A builder that throws leaves no half-built root behind in the scene.
        DestroyNow(root);
        throw;
    }
    root.transform().SetParent(parent, Keep::LocalPose);
    return root;
}

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
    SceneObject& root = Build(parent);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Instantiate(Vec3 worldPosition, Quat worldRotation, Ref<Transform> parent) const {
    SceneObject& root = Build(parent);
    // Needs the parent in place, since a world pose is stored relative to it.
    root.transform().SetPose(worldPosition, worldRotation);
    root.SetActive(true);
    return root;
}

}  // namespace Engine
