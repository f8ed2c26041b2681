#pragma once

#include "core/Prelude.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Base {

/// Lays its object out at once, innermost first, when it is enabled and whenever a label changes.
class ContentFitterRefresh : public Component {
public:
    Ref<Text> contentText;

    void RefreshContentFitters();
    void RefreshContentFitter(Ref<RectTransform> rect);

private:
    void OnEnable() override { RefreshContentFitters(); }
    void Start() override;
};

/// The toolkit has one kind of label, for plain and rich text alike.
using ContentFitterTextRefresh = ContentFitterRefresh;

}  // namespace Base
