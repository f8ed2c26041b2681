/*
 * Small setters that check a widget handle before using it, so that screens need not test each one
 * themselves.
 */
#include "core/ui/OptionalWidgets.h"

#include "engine/ui/Ui.h"

namespace Game {

void SetShown(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Ref<Component> widget, bool shown) {
    if (widget) widget->object().SetActive(shown);
}

void SetText(Ref<Text> label, std::string_view text) {
    if (label) label->setText(text);
}

void SetSprite(Ref<Image> image, std::shared_ptr<Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

void SetSprite(Ref<Image> image, const SpriteList& sprites, int index) {
    // In a list of three, index 7 takes sprite 2 and index -1 takes sprite 0. An empty list leaves
    // the image as it is.
    if (!sprites.empty()) SetSprite(image, sprites[size_t(Clamp(index, 0, int(sprites.size()) - 1))]);
}

void SetTint(Ref<Image> image, std::string_view hex) {
    if (image) image->color = Color::Parse(hex).value_or(image->color);
}

void SetRevealed(UIAnim& panel, bool revealed) {
    if (!revealed) return panel.Hide();
    // Show is called only on a hidden panel, so a hide under way is finished first. A panel
    // already shown or appearing is left alone.
    panel.FinishHide();
    if (panel.status() == UIAnimStatus::IsHide) panel.Show();
}

void SetClick(Ref<Button> button, Owner owner, Action action) {
    if (!button) return;
    // Without this, each new binding would add to the earlier ones and a tap would run them all.
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace Game
