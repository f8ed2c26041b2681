/*
 * Goes through what is drawn and keeps the controls whose visible middle really takes a press,
 * each with the point to tap.
 */
#include "playtest/stress/Reach.h"

#include "core/debug/DebugMode.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "garage/levels/UISelectStageLevel.h"

namespace Playtest {

std::vector<ReachableControl> ReachableControls() {
    // Brings positions up to date before they are read, or the points could miss.
    Layout::RebuildDirty();
    const std::vector<ShownRect>& order = DrawOrder();
    std::vector<ReachableControl> found;
    for (const ShownRect& shown : order) {
        const RectTransform& rect = *shown.rect;
        if (!rect.GetComponent<PressHandler>() || rect.GetComponentInParent<VersionInfo>()) continue;
        const std::optional<Rect> visible = shown.VisiblePart(rect.screenRect());
        const Graphic* hit = visible ? GraphicAt(visible->center(), order) : nullptr;
        // The topmost graphic at the middle must lead to this very control. A label on its own
        // button passes, but a button with a panel over its middle doesn't, even if an edge shows.
        if (!hit || FindHandler<PressHandler>(hit->object()) != Ref(rect.object())) continue;
        const Ref<Control> control = rect.GetComponent<Control>();
        const bool isLevel = rect.name() == "Face" && rect.GetComponentInParent<UISelectStageLevel>();
        // A press handler without a Control has nothing to disable it, so it counts as
        // interactable.
        found.push_back({isLevel ? "Level" : rect.name(), visible->center(), !control || control->IsInteractable()});
    }
    return found;
}

}  // namespace Playtest
