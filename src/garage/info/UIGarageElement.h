#pragma once

#include "core/ui/OptionalWidgets.h"

namespace Game {

/// A panel that the garage screen shows in some of its states.
class UIGarageElement : public Component {
public:
    Ref<UIAnim> anim;  ///< the nearest one on or above this object unless set

    void Show() { SetRevealed(animator(), true); }
    void Hide() { SetRevealed(animator(), false); }

private:
    UIAnim& animator() const { return *(anim ? anim : GetComponentInParent<UIAnim>()); }
};

}  // namespace Game
