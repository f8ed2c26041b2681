#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

class SceneObject;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object's pose and its place in the hierarchy. World values are worked out when they are read.
class Transform : public Object {
public:
    Transform(const Transform&) = delete;

    SceneObject& object() const { return host; }

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return EulerAngles(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 value);
    /// Assigned rotations are normalised.
    void setLocalRotation(Quat value);
    void setLocalEulerAngles(Vec3 value) { setLocalRotation(Euler(value)); }
    void setLocalScale(Vec3 value);
    void SetLocalPose(Vec3 newPosition, Quat newRotation);

    Vec3 position() const { return World().position; }
    Quat rotation() const { return World().rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    /// The product of the scales from here up, axis by axis: the hierarchy never shears.
    Vec3 worldScale() const { return World().scale; }
    void setPosition(Vec3 value);
    void setRotation(Quat value);
    void setEulerAngles(Vec3 value) { setRotation(Euler(value)); }
    void SetPose(Vec3 newPosition, Quat newRotation);

    Vec3 right() const { return rotation() * Axis::Right; }
    Vec3 up() const { return rotation() * Axis::Up; }
    Vec3 forward() const { return rotation() * Axis::Forward; }
    Mat4 localToWorld() const;

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    /// Directions are turned but not scaled.
    Vec3 TransformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const { return Inverse(rotation()) * worldDirection; }

    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { setLocalRotation(local.rotation * Euler(eulerDegrees)); }
    void LookAt(Vec3 worldPoint, Vec3 worldUp = Axis::Up);

    Ref<Transform> parent() const { return parentNode; }
    Transform& root();
    /// Takes effect at once; an empty parent makes the object a root of its scene. The object becomes the last child.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return int(childNodes.size()); }
    Transform& child(int index) const { return *childNodes.at(index); }
    /// The live list: copy it before a loop that moves children.
    const std::vector<Transform*>& children() const { return childNodes; }
    /// Clamped, so that a large index means last.
    void setSiblingIndex(int index);
    /// The object at a path of names such as "Rotator/Lean", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// The first object of that name anywhere below, depth first, active or not.
    Ref<Transform> FindDeep(std::string_view name) const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.f};
    };

    friend class Component;
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scenes;

    explicit Transform(SceneObject& owner) : host(owner) {}

    const Pose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();
    void LeaveParent();
    std::vector<Transform*>& Siblings() const;

    SceneObject& host;
    Transform* parentNode = nullptr;
    std::vector<Transform*> childNodes;
    Pose local;
    mutable Pose world;
    mutable bool stale = true;  ///< when set, it is set on everything below too
    bool watched = false;
    // The children that have been read since this last moved, as a chain: a move need not visit the others.
    mutable bool isChained = false;
    mutable Transform* firstRead = nullptr;
    mutable Transform* nextRead = nullptr;
};

}  // namespace Engine
