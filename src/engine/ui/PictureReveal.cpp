#include "engine/ui/PictureReveal.h"

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiTween.h"

namespace Engine {

void PictureReveal::Awake() {
    image = GetComponent<Image>();
    if (image) shownAlpha = image->color.a;
}

void PictureReveal::Update() {
    if (!image) return;
    const std::shared_ptr<Texture> texture = image->sprite ? image->sprite->texture : nullptr;
    if (!texture || texture->isPainted()) {
        if (!std::exchange(hidden, false)) return;
        image->setEnabled(true);
        image->color.a = 0.f;
        fade = UiTween::FadeGraphic(image, shownAlpha, fadeTime).SetClock(Clock::Real).SetOwner(this);
        return;
    }
    if (!std::exchange(hidden, true)) {
        std::exchange(fade, {}).Kill();
        image->color.a = shownAlpha;
        image->setEnabled(false);
    }
    if (asked != texture.get() && texture->canPaintNow() && Graphics::Prepare(texture)) asked = texture.get();
}

}  // namespace Engine
