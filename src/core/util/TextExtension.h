#pragma once

#include "core/Prelude.h"

namespace Engine {
class Text;
}

namespace Base::TextExtension {

/// Counts a label from one number to another, punches it, then calls `actionOnDone`. A count still running on the
/// label jumps to its end, without its punch and its action.
void DONumber(Ref<Text> label, float startValue, float endValue, float duration, std::string format,
              Action actionOnDone = {});
/// Whole numbers, over half a second.
void DONumber(Ref<Text> label, float startValue, float endValue, Action actionOnDone = {});

}  // namespace Base::TextExtension
