#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

enum class BoostEventID {
    None = 0,
    OnBoostStart = 100,
    OnBoostUpdate = 101,
    OnBoostEnd = 102,
    BoostNitro = 1000,
    BoostShield = 1001,
};
NAME_ENUM(BoostEventID, None, OnBoostStart, OnBoostUpdate, OnBoostEnd, BoostNitro, BoostShield)

/// News of a running boost.
struct MessageBooster {
    BoostEventID eventID = BoostEventID::None;  ///< the booster it concerns
    float process = 0.f;                        ///< 0..1
    float totalTime = 0.f;                      ///< seconds
    float elapsed = 0.f;                        ///< seconds
    Ref<Transform> target;
};

/// A booster button that knows no bike: it posts its event on the dispatcher, and is told how the boost goes.
class UIButtonBoost : public Component {
public:
    BoostEventID activeByEventId = BoostEventID::BoostNitro;
    int getByAds = 2;        ///< boosters for one video
    Event<int> AddMoreItem;  ///< with `getByAds`, after a video

    Ref<SceneObject> ownerGroup;
    Ref<Text> ownerContent;
    Ref<Button> buttonGetByAds;
    Ref<Text> buttonGetByAdsContent;
    Ref<Button> button;
    Ref<SceneObject> activeBooter;  ///< shows that a boost is running
    Ref<Image> processImage;
    Ref<Image> iconImage;

    int total() const { return held; }
    void setTotal(int value);

    // Each ignores a message about another booster.
    void StartBoosterValue(const MessageBooster& message);
    void UpdateBoosterValue(const MessageBooster& message);
    void EndBoosterValue(const MessageBooster& message);

    void ChangeSprite(std::shared_ptr<Sprite> sprite);

private:
    void OnEnable() override;
    void Start() override;

    void Press();
    void Refresh() const;
    void ShowBoost(float process) const;

    int held = 1;
    bool isBoosterActive = false;
};

}  // namespace Game
