/*
 * Stores each pose relative to its parent and works out the world pose only on a read. World()
 * calls Refresh on a stale pose, which first brings the parent up to date and then joins the
 * parent's chain of read children. Setters change the local pose and call Invalidate, which
 * follows those chains down, so that a move costs only the part of the tree that was read.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Along an axis that is scaled to nothing, every place is the same one.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0.f ? 0.f : value[axis] / scale[axis];
    return value;
}

}  // namespace

void Transform::setLocalPosition(Vec3 value) {
    if (value == local.position) return;
    local.position = value;
    Invalidate();
}

void Transform::setLocalRotation(Quat value) {
    if (value == local.rotation) return;
    local.rotation = Normalized(value);
    Invalidate();
}

void Transform::setLocalScale(Vec3 value) {
    if (value == local.scale) return;
    local.scale = value;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 newPosition, Quat newRotation) {
    setLocalPosition(newPosition);
    setLocalRotation(newRotation);
}

void Transform::setPosition(Vec3 value) {
    setLocalPosition(parentNode ? parentNode->InverseTransformPoint(value) : value);
}

void Transform::setRotation(Quat value) {
    setLocalRotation(parentNode ? Inverse(parentNode->rotation()) * Normalized(value) : value);
}

void Transform::SetPose(Vec3 newPosition, Quat newRotation) {
    setPosition(newPosition);
    setRotation(newRotation);
}

Mat4 Transform::localToWorld() const {
    const Pose& pose = World();
    return Compose(pose.position, pose.rotation, pose.scale);
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    const Pose& pose = World();
    return pose.position + pose.rotation * (localPoint * pose.scale);
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Pose& pose = World();
    return Unscale(Inverse(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    if (worldPoint != position()) setRotation(LookRotation(worldPoint - position(), worldUp));
}

Transform& Transform::root() {
    return parentNode ? parentNode->root() : *this;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.get() == parentNode) return;
    // IsChildOf counts the transform itself, so this refuses the object as well as its
    // descendants. With a loop in the tree, root() would never end.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(host.name + " cannot become its own child");

    // A copy, as the cached pose is overwritten later. Reading it also clears the stale flag, so
    // that Invalidate below goes on to the children.
    const Pose before = World();
    // Looked up while the old parent is still linked: if the object becomes a root, Siblings()
    // takes its list from this field.
    host.rootScene = &host.scene();
    LeaveParent();
    parentNode = newParent.get();
    Siblings().push_back(this);
    Invalidate();
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
        setLocalScale(parentNode ? Unscale(before.scale, parentNode->worldScale()) : before.scale);
    }
    Lifecycle::NotifyHierarchyChanged(host);
    Lifecycle::RefreshActivation({host});
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->IsChildOf(ancestor));
}

void Transform::setSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    index = Clamp(index, 0, int(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts places after the removal: in A, B, C, moving A to 2 first leaves B, C and
    // then gives B, C, A.
    siblings.insert(siblings.begin() + index, this);
    Lifecycle::NotifyHierarchyChanged(host);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* node : childNodes)
        if (node->host.name == path.substr(0, slash))
            return slash == path.npos ? node : node->Find(path.substr(slash + 1));
    return {};
}

Ref<Transform> Transform::FindDeep(std::string_view name) const {
    for (Transform* node : childNodes) {
        if (node->host.name == name) return node;
        if (const Ref<Transform> found = node->FindDeep(name)) return found;
    }
    return {};
}

void Transform::Refresh() const {
    if (parentNode) {
        const Pose& above = parentNode->World();
        world = {above.position + above.rotation * (local.position * above.scale), above.rotation * local.rotation,
                 above.scale * local.scale};
        // Joins at the head of the parent's chain. The flag stays set until the parent moves or is
        // left, so that repeated reads do not link it twice.
        if (!std::exchange(isChained, true)) nextRead = std::exchange(parentNode->firstRead, &host.pose);
    } else {
        world = local;
    }
    stale = false;
}

void Transform::Invalidate() {
    // Everything below is stale already, because a read refreshes the parents first. Moves made
    // between two reads therefore notify the components once.
    if (stale) return;
    stale = true;
    for (Transform* node = std::exchange(firstRead, nullptr); node;) {
        // The loop steps on before the child is invalidated: if OnTransformChanged reads a pose,
        // the child may be chained anew and its nextRead overwritten.
        Transform& child = *std::exchange(node, node->nextRead);
        child.isChained = false;
        child.Invalidate();
    }
    if (!watched) return;
    for (const auto& component : host.components)
        if (component->watchesTransform) component->OnTransformChanged();
}

void Transform::LeaveParent() {
    std::erase(Siblings(), this);
    if (std::exchange(isChained, false)) {
        // Walks the links rather than the nodes, so that the head needs no special case. Left in
        // the chain, the object would still be invalidated by its old parent.
        Transform** link = &parentNode->firstRead;
        while (*link != this) link = &(*link)->nextRead;
        *link = nextRead;
    }
    parentNode = nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parentNode ? parentNode->childNodes : host.rootScene->rootNodes;
}

}  // namespace Engine
