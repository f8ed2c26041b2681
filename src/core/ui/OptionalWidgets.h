#pragma once

// The widgets that the screens' headers hold handles to.

#include "core/ui/UIAnim.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GridLayout;
class Image;
class RectTransform;
class ScrollView;
class Slider;
struct Sprite;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Game {

using SpriteList = std::vector<std::shared_ptr<Sprite>>;

// A screen's author may leave out any widget: these do nothing to one that is not set.
void SetShown(Ref<SceneObject> object, bool shown);
void SetShown(Ref<Component> widget, bool shown);
void SetText(Ref<Text> label, std::string_view text);
void SetSprite(Ref<Image> image, std::shared_ptr<Sprite> sprite);
/// The sprite at `index`, or the nearest that the list has.
void SetSprite(Ref<Image> image, const SpriteList& sprites, int index);
/// `hex` has no "#". One that is no colour changes nothing.
void SetTint(Ref<Image> image, std::string_view hex);
/// Shows or hides a panel, also one that is still on its way out.
void SetRevealed(UIAnim& panel, bool revealed);
/// Replaces whatever the button did before.
void SetClick(Ref<Button> button, Owner owner, Action action);

}  // namespace Game
