#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Engine {

class Text;

/// A field that takes what is typed, from a press on it until Enter, Escape or a press elsewhere.
class TextInput : public Control {
public:
    Ref<Text> label;
    Ref<Text> placeholder;   ///< shown while the field is empty
    int characterLimit = 0;  ///< 0 for none
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return content; }
    void setText(std::string_view value);

    bool hasFocus() const;
    void Focus();
    void EndEdit();

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReadKeys();
    void Show() const;

    std::string content;
};

}  // namespace Engine
