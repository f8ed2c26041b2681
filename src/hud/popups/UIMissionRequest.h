#pragma once

#include "core/ui/PopupSlowMotion.h"
#include "core/ui/UIAnim.h"
#include "data/records/GameMode.h"
#include "engine/ui/Ui.h"

namespace Game {

/// Offers a mission during a free ride, in slow motion, and accepts it by itself after a countdown.
class UIMissionRequest : public Component {
public:
    static inline Ref<UIMissionRequest> instance;
    /// Its object is active: from an offer to the end of the hide.
    static inline bool isShow = false;

    Ref<UIAnim> anim;
    Ref<Text> descriptionText;
    Ref<Image> icon;
    std::vector<std::shared_ptr<Sprite>> iconSprites;  ///< each offer gets one at random
    Ref<Button> acceptButton, decilineButton;
    Ref<Text> textAutoAccept;

    /// Replaces an offer that is up. It is dropped, without either action, while a reward is on offer or the popup
    /// cannot show. `autoAcceptTime` is seconds of real time.
    static void Request(std::string_view description, std::string id, GameMode mode, Action onAcceptSuccess,
                        Action onDeciline, int autoAcceptTime);
    static void Hide();

private:
    void Awake() override;
    void OnEnable() override { isShow = true; }
    void OnDisable() override { isShow = false; }
    void OnDestroy() override { slowMotion.Release(); }

    void StartCountdown(int seconds);
    void Answer(Action action, std::string_view itemPrefix);

    PopupSlowMotion slowMotion;
    Action onAccept, onDeciline;
    std::string missionId;
};

}  // namespace Game
