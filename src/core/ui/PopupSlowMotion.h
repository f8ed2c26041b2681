#pragma once

#include "core/ui/UIAnim.h"

namespace Base::UI {

/// Runs a ride at quarter speed while its popup is up, and eases it back to full speed as the popup hides. Outside a
/// ride the popup leaves the game at full speed. Make it a member of the popup's component.
class PopupSlowMotion : public Object {
public:
    /// Call it once, when the popup wakes.
    void Follow(UIAnim& anim);
    /// Call it when the popup is destroyed: it never leaves the game slow.
    void Release();

private:
    void OnStatusChanged(UIAnimStatus status);

    std::string rampId;
    bool isSlow = false;
};

}  // namespace Base::UI
