#pragma once

#include "core/records/CurrencyType.h"
#include "core/ui/UIAnim.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Ui.h"

namespace Game {

/// Offers to continue a failed run, for free or for a video, until a countdown runs out.
class UIReviceBase : public Component {
public:
    Ref<UIAnim> anim;
    Ref<Button> buttonReviceNoThanks, buttonReiceFree, buttonReiceByAds;
    Ref<Text> reviceCountDownNumber;                  ///< optional
    Ref<Image> reviceCountDownCircle;                 ///< optional; a radial fill
    std::shared_ptr<AudioClip> soundTick, soundTock;  ///< for even and odd seconds; optional

    /// `onNoRevice` runs when the run is not continued: at once, if the settings allow no more continues.
    virtual void Show(Action onNoRevice);
    /// Continues the run. Nothing is charged, whatever the type.
    virtual void Revice(CurrencyType type);
    /// Declines.
    virtual void Hide();

protected:
    void Start() override;

    virtual void InitData();
    virtual Routine DOReviceCountDown();

private:
    void ShowSecond(int second) const;

    int reviceCount = 0;  ///< continues since the last decline
    Action actionNoRevice;
};

/// Adds a button for tokens, which it keeps hidden.
class UIRevice : public UIReviceBase {
public:
    Ref<Button> buttonReiceByHardCurrency;

private:
    void Start() override;
    void InitData() override;
};

}  // namespace Game
