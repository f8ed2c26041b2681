#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene : public Object {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string name;
    const int buildIndex;  ///< -1 for a scene that was not registered

    /// A new root. While the scene is being built it sleeps; all roots wake in order once the scene is whole.
    SceneObject& Add(std::string objectName, Vec3 position = {}, Quat rotation = {});

    bool isLoaded() const { return loaded; }
    std::vector<Ref<SceneObject>> roots() const;

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;

    std::vector<Transform*> rootNodes;
    bool loaded = false;
};

/// A load or an unload under way. Operations are carried out one after another, at the start of a frame.
struct SceneOperation {
    float progress = 0.f;  ///< 0.9 while a load waits for its activation, then 1
    bool isDone = false;
    bool allowActivation = true;
    ActionList completed;
};

enum class LoadMode { Single, Additive };

/// The scenes that exist and those that are loaded.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    /// Build indexes are given in the order of registration.
    static void Register(std::string name, Builder build);
    /// A scene that an asynchronous load builds one step a frame, so that the frames between stay short. The last step
    /// runs as the scene is activated; until then all of it sleeps.
    static void Register(std::string name, std::vector<Builder> steps);
    static int registeredCount();
    /// Empty for an unknown index.
    static std::string NameOf(int buildIndex);

    /// Null for an unknown scene. A single load unloads all others as it is activated and makes the new scene the
    /// active one.
    static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, LoadMode mode);
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode);
    static Ref<Scene> LoadNow(int buildIndex, LoadMode mode);
    /// Null for a scene that is not loaded.
    static std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);

    /// In load order, without the holder of kept objects and without a scene that is still being built.
    static std::vector<Ref<Scene>> loaded();
    /// Empty unless that scene is loaded.
    static Ref<Scene> Find(std::string_view name);
    static Ref<Scene> Find(int buildIndex);

    /// The scene that new root objects join. An empty one is made when none is loaded.
    static Scene& active();
    static void setActive(Scene& scene);

    /// Lets an object, with the root it hangs under, survive every load.
    static void KeepAcrossLoads(SceneObject& object);

    /// The roots of the kept objects, then those of each loaded scene.
    static std::vector<Ref<SceneObject>> AllRoots();
    /// The first object of that name, in hierarchy order.
    static Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);

    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : AllRoots())
            if (root->activeSelf() || search == Search::IncludeInactive)
                for (const Ref<T>& match : root->GetComponentsInChildren<T>(search)) found.push_back(match);
        return found;
    }

    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        const std::vector<Ref<T>> found = FindComponents<T>(search);
        return found.empty() ? Ref<T>{} : found.front();
    }

    /// For the frame loop: moves the oldest operation on.
    static void Advance();

private:
    struct Loading;

    static void Unload(Scene& scene);
    static void RunStep(Scene& scene, const Builder& step);
    static void Activate(Scene& scene);
};

}  // namespace Engine
