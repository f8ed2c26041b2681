/*
 * Shows the chosen option in a caption and opens a list of buttons on a click, built afresh from
 * the options on each opening; a choice closes the list before the listeners hear of it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::setValue(int newValue) {
    // With no options the index falls to 0, and ShowCaption then writes an empty text.
    const int before = std::exchange(index, Clamp(newValue, 0, std::max(int(options.size()) - 1, 0)));
    ShowCaption();
    if (index != before) onValueChanged.Raise(index);
}

void Dropdown::Open() {
    Close();
    for (int i = 0; i < int(options.size()); ++i) {
        SceneObject& item = itemTemplate.Instantiate(itemParent);
        item.GetComponentInChildren<Text>()->setText(options[i]);
        item.GetComponentInChildren<Button>()->onClick.Subscribe(this, [this, i] {
            Close();
            setValue(i);
        });
        items.push_back(item);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    if (list) list->SetActive(false);
    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // change.
    for (const Ref<SceneObject>& item : std::exchange(items, {})) {
        if (item) item->SetActive(false);
        Destroy(item);
    }
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (!IsInteractable()) return;
    GiveFeedback();
    list->activeSelf() ? Close() : Open();
}

void Dropdown::OnEnable() {
    Close();
    ShowCaption();
}

void Dropdown::ShowCaption() const {
    if (caption) caption->setText(index < int(options.size()) ? options[index] : "");
}

}  // namespace Engine
