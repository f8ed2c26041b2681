#pragma once

#include "core/ui/UIAnim.h"

namespace Engine {
struct AudioClip;
class Image;
class Text;
struct Sprite;
}  // namespace Engine

namespace Base::UI {

enum class ToastType { Notice = 0, Loading = 1, Error = 2 };

/// The shared one-line notice, which hides itself after a time.
class UIToast : public Component {
public:
    static inline Ref<UIToast> instance;

    Ref<UIAnim> anim;
    ToastType type = ToastType::Notice;  ///< chooses the sound; the show calls leave it alone
    Ref<Image> icon;
    Ref<Text> message;
    Ref<SceneObject> disableTouch;  ///< blocks input under a loading notice; a child of the animated object
    std::shared_ptr<AudioClip> soundNotice;
    std::shared_ptr<AudioClip> soundLoading;
    std::shared_ptr<AudioClip> soundError;

    // Durations are seconds of game time. Without a picture the icon keeps the one it has.
    static void ShowNotice(std::string_view text, float durationAutoHide = 3.f, std::shared_ptr<Sprite> picture = {});
    static void ShowError(std::string_view text, float durationAutoHide = 3.f, std::shared_ptr<Sprite> picture = {});
    static void ShowLoading(std::string_view text, float durationAutoHide = 3.f, std::shared_ptr<Sprite> picture = {});
    static void Hide();
    static UIAnimStatus Status();
    static ToastType Type();

    /// The notice that is already up, in any case of letters, is left as it is.
    void Show(std::string_view text, bool blockTouch, float durationAutoHide, std::shared_ptr<Sprite> picture);

private:
    void Awake() override;
    void PlaySound() const;
    Routine Countdown(float seconds);

    RoutineHandle countdown;
};

}  // namespace Base::UI
