#pragma once

#include "core/Prelude.h"

namespace Game {

/// A decorative tween of its object's transform.
class TweenAnimation : public Component {
public:
    std::function<Tween(Transform&)> build;

    void Play();
    /// Puts the object back as it was, and ends the tween.
    void Rewind();

private:
    Tween tween;
    bool hasPlayed = false;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

/// Plays its animations from their start while it is enabled.
class UIDecor : public Component {
public:
    std::vector<Ref<TweenAnimation>> anims;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
