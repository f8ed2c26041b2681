#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace Engine {

class Texture;

/// Hides the image on its object while its sprite's picture is still to be painted, and fades it in once it is. Where
/// frames are drawn the picture is painted at the end of one after the first in which the image shows, as soon as that
/// waits for no other thread, so that the screen it is on is drawn first. Elsewhere it stays hidden. A new sprite that
/// is still to be painted waits behind a painted one before it, which stays up until the new one can take its place.
class PictureReveal : public Component {
public:
    float fadeTime = 0.3f;  ///< seconds of real time

private:
    void Awake() override;
    void Update() override;

    Ref<Image> image;
    Tween fade;
    void Ask(const std::shared_ptr<Texture>& texture);

    const Texture* asked = nullptr;   ///< last handed to be painted
    std::shared_ptr<Sprite> shown;    ///< the sprite that the image was last seen with
    std::shared_ptr<Sprite> waiting;  ///< a sprite still to be painted, behind `shown`
    bool hidden = false;
    float shownAlpha = 1.f;  ///< the image's own
};

}  // namespace Engine
