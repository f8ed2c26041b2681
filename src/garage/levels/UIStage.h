#pragma once

#include "core/ui/OptionalWidgets.h"
#include "data/catalogues/Stage.h"

namespace Game {

/// A plain button that makes a stage or a level current.
template <class T>
class PlaceButton : public Component {
public:
    Ref<Image> thumbnail;
    Ref<Text> title;
    Ref<SceneObject> iconLock;
    Ref<SceneObject> iconNotice;  ///< until the first click
    std::shared_ptr<T> data;
    Event<Ref<PlaceButton>> OnSelected;

    /// To both of these a null item means the one that the button has.
    void InitData(std::shared_ptr<T> item);
    /// Unlocks an item whose required level the player has passed.
    void FillData(std::shared_ptr<T> item = {});

private:
    void Awake() override;
    void OnClick();
};

class UIStage : public PlaceButton<Stage> {};

class UILevel : public PlaceButton<StageLevel> {
public:
    Ref<Text> rewardOrther, rewardLevel, rewardHard, rewardSoft;
};

/// The widgets of a stage's banner, for a scene to fill.
class UISelectStage : public Component {
public:
    Ref<Image> imageBackground, imageIcon, processImageFill;
    Ref<SceneObject> lockGroup;
    Ref<Text> currentLevel, requestLevel, requestLevelDescription, processImageText;
    std::shared_ptr<Stage> data;

    void InitData(std::shared_ptr<Stage> stage) { data = std::move(stage); }
};

/// A popup round such a banner.
class PopupStage : public Component {
public:
    Ref<UIAnim> anim;
    Ref<UISelectStage> uiSelectStage;
};

}  // namespace Game
