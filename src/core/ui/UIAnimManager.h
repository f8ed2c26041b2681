#pragma once

#include "core/ui/UIAnim.h"

namespace Base::UI {

/// The root of the interface: knows its edges, lists what has been shown, and hosts routines. The newest one wins.
class UIAnimManager : public Component {
public:
    static inline Ref<UIAnimManager> instance;
    /// Every live element that has started to show, in order of first show.
    static inline std::vector<Ref<UIAnim>> ScreenList;
    static inline std::vector<Ref<UIAnim>> PopupList;

    /// Both are empty without a manager.
    static Ref<Transform> RootTransform();
    static Ref<RectTransform> RootRectTransform();

    /// The anchored position at which a rectangle sits just outside an edge; (0, 0) with a log line on any failure.
    static Vec2 GetPosBy(const RectTransform& rect, MovePosition position);
    /// Does nothing without a manager.
    static RoutineHandle StartDoCoroutine(Routine routine);

private:
    void Awake() override;
};

}  // namespace Base::UI
