#include "engine/scene/Component.h"

// Component.h ends by including this file; a guard after that include lets either of the two come first.
#ifndef ENGINE_SCENE_SCENE_OBJECT_H
#define ENGINE_SCENE_SCENE_OBJECT_H

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A named node of a scene that carries components.
class SceneObject : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31; a collider reads it when it is enabled

    /// A new root of the active scene. It is inactive, so that it can be put together before it wakes.
    static SceneObject& Create(std::string name);
    /// A new last child on this object's layer, active as soon as this object is.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});

    SceneObject(const SceneObject&) = delete;

    Transform& transform() const { return pose; }
    Ref<SceneObject> parent() const;
    Scene& scene() const;

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    /// On an active object the component wakes inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// The first component of a class or interface, in the order they were added.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    /// Looks at this object, then at each one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* node = &pose; node; node = node->parentNode)
            if (Ref<T> match = node->host.GetComponent<T>()) return match;
        return {};
    }

    /// Looks at this object, active or not, then depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> match = GetComponent<T>()) return match;
        for (const Transform* child : pose.childNodes)
            if (child->host.IsSearched(search))
                if (Ref<T> match = child->host.GetComponentInChildren<T>(search)) return match;
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found = GetComponents<T>();
        for (const Transform* child : pose.childNodes)
            if (child->host.IsSearched(search))
                for (const Ref<T>& match : child->host.GetComponentsInChildren<T>(search)) found.push_back(match);
        return found;
    }

    /// How many scene objects exist.
    static int liveCount();

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Scenes;
    friend class Transform;

    SceneObject(std::string objectName, Scene& owner, Transform* parentNode, bool active);
    ~SceneObject() override;

    void Attach(std::unique_ptr<Component> component);
    bool IsSearched(Search search) const { return isActiveSelf || search == Search::IncludeInactive; }

    mutable Transform pose{*this};
    std::vector<std::unique_ptr<Component>> components;
    Scene* rootScene = nullptr;  ///< counts only on a root
    bool isActiveSelf = false;
    bool isActiveInHierarchy = false;
    bool isEnding = false;
};

/// Destroys an object with everything below it, or one component, at the end of the frame, or of the frame in which
/// `delay` seconds of game time have passed. An empty handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0.f);
void Destroy(Ref<Component> component, float delay = 0.f);
/// Runs the destroy hooks and empties the handles at once.
void DestroyNow(Ref<SceneObject> object);

template <class T>
Ref<T> Component::GetComponent() const {
    return host->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return host->GetComponentInParent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return host->GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return host->GetComponents<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return host->GetComponentsInChildren<T>(search);
}

}  // namespace Engine

#endif
