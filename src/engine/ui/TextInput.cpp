/*
 * Keeps at most one field focused, in a single reference, and feeds it the typed characters.
 * Enter, Escape, a press elsewhere, focus on another field and disabling all end the edit through
 * EndEdit. Typed and assigned text alike goes through setText, which limits it and updates the
 * label.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

Ref<TextInput> focused;

}  // namespace

void TextInput::setText(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    // Cut after decoding, so the limit counts code points and never splits a multi-byte one.
    if (characterLimit > 0 && int(characters.size()) > characterLimit) characters.resize(characterLimit);
    std::string limited = EncodeUtf8(characters);
    // Compared after the cut, so typing into a full field raises no event.
    if (limited == content) return;
    content = std::move(limited);
    Show();
    onValueChanged.Raise(content);
}

bool TextInput::hasFocus() const {
    return focused.get() == this;
}

void TextInput::Focus() {
    static bool listening = false;
    // Both hooks are added once, at the first focus, and look up `focused` when they run, so they
    // serve whichever field has it.
    if (!std::exchange(listening, true)) {
        Frame::AddSystem(Frame::Stage::Input, [] {
            if (focused) focused->ReadKeys();
        });
        PointerRouter::Get().onAnyPress.Subscribe(Owner::Process(), [](Ref<SceneObject> hit) {
            if (focused && !(hit && hit->transform().IsChildOf(focused->transform()))) focused->EndEdit();
        });
    }
    if (focused && !hasFocus()) focused->EndEdit();
    focused = this;
    Show();
}

void TextInput::EndEdit() {
    if (!hasFocus()) return;
    // Cleared before the event, so a handler sees the field unfocused and may focus another.
    focused = {};
    Show();
    onEndEdit.Raise(content);
}

void TextInput::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (IsInteractable()) Focus();
}

void TextInput::OnEnable() {
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextInput::ReadKeys() {
    if (!Input::typedText().empty()) {
        std::u32string characters = DecodeUtf8(content);
        for (const char32_t typed : DecodeUtf8(Input::typedText())) {
            if (typed == U'\b' && !characters.empty()) characters.pop_back();
            // Control characters lie below the space and are not inserted: "ab", a backspace and
            // "c" give "ac".
            if (typed >= U' ') characters += typed;
        }
        setText(EncodeUtf8(characters));
    }
    // Comes after the typed text, so onEndEdit includes characters from the same frame.
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape)) EndEdit();
}

void TextInput::Show() const {
    if (label) {
        label->setText(content);
        label->showsCaret = hasFocus();
    }
    if (placeholder) placeholder->setEnabled(content.empty() && !hasFocus());
}

}  // namespace Engine
