/*
 * Builds and tears down the nodes of a scene's tree and keeps count of them. A node owns its
 * components and deletes its children through the child list of its pose. SetActive and Attach
 * update the fields first and then call Lifecycle.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

int objectCount = 0;

}  // namespace

SceneObject::SceneObject(std::string objectName, Scene& owner, Transform* parentNode, bool active)
    : name(std::move(objectName)), rootScene(&owner), isActiveSelf(active) {
    pose.parentNode = parentNode;
    // Siblings() picks the list by parentNode, or by rootScene on a root, so both must be set by
    // now.
    pose.Siblings().push_back(&pose);
    // A root asks its scene where a child asks its parent: a child made active under an inactive
    // parent is still inactive in the hierarchy.
    isActiveInHierarchy = active && (parentNode ? parentNode->host.isActiveInHierarchy : owner.isLoaded());
    ++objectCount;
}

SceneObject::~SceneObject() {
    for (Transform* child : std::exchange(pose.childNodes, {})) delete &child->host;
    while (!components.empty()) components.pop_back();
    --objectCount;
}

SceneObject& SceneObject::Create(std::string name) {
    return *new SceneObject(std::move(name), Scenes::active(), nullptr, false);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = *new SceneObject(std::move(childName), scene(), &pose, true);
    child.layer = layer;
    child.pose.SetLocalPose(localPosition, localRotation);
    return child;
}

Ref<SceneObject> SceneObject::parent() const {
    return pose.parentNode ? &pose.parentNode->host : nullptr;
}

Scene& SceneObject::scene() const {
    return *pose.root().host.rootScene;
}

void SceneObject::SetActive(bool value) {
    if (value == isActiveSelf) return;
    isActiveSelf = value;
    Lifecycle::RefreshActivation({this});
}

int SceneObject::liveCount() {
    return objectCount;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The component can wake inside the refresh below, so its links must be in place first.
    added.host = this;
    added.hostTransform = &pose;
    added.isEnding = isEnding;
    Lifecycle::RefreshComponent(added);
}

}  // namespace Engine
