/*
 * Rebuilds the layout of a whole subtree by recursion, at the start of which a missing or inactive
 * object ends its branch.
 */
#include "core/layout/ContentFitterRefresh.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Base {

void ContentFitterRefresh::Start() {
    if (contentText) contentText->onLayoutDirty.Subscribe(this, &ContentFitterRefresh::RefreshContentFitters);
}

void ContentFitterRefresh::RefreshContentFitters() {
    RefreshContentFitter(GetComponent<RectTransform>());
}

void ContentFitterRefresh::RefreshContentFitter(Ref<RectTransform> rect) {
    if (!rect || !rect->object().activeSelf()) return;
    for (const Transform* child : rect->transform().children())
        RefreshContentFitter(child->object().GetComponent<RectTransform>());
    // Comes after the children because a parent's fitted size depends on theirs; objects with
    // neither component are only passed through.
    if (rect->GetComponent<LayoutGroup>() || rect->GetComponent<ContentSizeFitter>()) Layout::Rebuild(*rect);
}

}  // namespace Base
