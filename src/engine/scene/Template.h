#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A recipe for a scene object: a function that fills in an inactive root. Copies of a template are the same template.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    /// Also the name of its instances.
    const std::string& name() const;

    /// An instance that is still inactive, so that it can be configured before it wakes. Throws on an empty template.
    SceneObject& Build(Ref<Transform> parent = {}) const;
    /// An active instance, with the template's own local pose; it has woken by the time this returns.
    SceneObject& Instantiate(Ref<Transform> parent = {}) const;
    SceneObject& Instantiate(Vec3 worldPosition, Quat worldRotation, Ref<Transform> parent = {}) const;

    auto operator<=>(const Template&) const = default;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
