/*
 * Gives the animators and the toast one shared root, reached through static calls that each cope
 * with its absence. GetPosBy turns an edge into an off-screen position for UIAnim, and
 * StartDoCoroutine runs routines on the manager component.
 */
#include "core/ui/UIAnimManager.h"

#include "engine/ui/RectTransform.h"

namespace Base::UI {

void UIAnimManager::Awake() {
    if (instance) Destroy(instance->object());
    instance = this;
}

Ref<Transform> UIAnimManager::RootTransform() {
    return instance ? &instance->transform() : nullptr;
}

Ref<RectTransform> UIAnimManager::RootRectTransform() {
    return instance ? instance->GetComponent<RectTransform>() : nullptr;
}

Vec2 UIAnimManager::GetPosBy(const RectTransform& rect, MovePosition position) {
    const Ref<RectTransform> root = RootRectTransform();
    // This case needs no size, so without a root it gives (0, 0) and logs nothing.
    if (position == MovePosition::ParentPosition) return root ? root->anchoredPosition() : Vec2{};
    if (!root) {
        Log::Warning("[UIAnimaion] GetPosition: {} The interface has no root", rect.name());
        return {};
    }
    // Half the root plus the part of the rectangle on one side of its pivot. A 1080x1920 root and
    // a 400x200 rectangle with a centred pivot give (740, 1060), so the bottom edge yields (0,
    // -1060).
    const Vec2 reach = root->size() * 0.5f + rect.size() * rect.pivot();
    switch (position) {
        case MovePosition::TopScreenEdge: return {0.f, reach.y};
        case MovePosition::BottomScreenEdge: return {0.f, -reach.y};
        case MovePosition::RightScreenEdge: return {reach.x, 0.f};
        case MovePosition::LeftScreenEdge: return {-reach.x, 0.f};
        default:
            Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
            return {};
    }
}

RoutineHandle UIAnimManager::StartDoCoroutine(Routine routine) {
    return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

}  // namespace Base::UI
