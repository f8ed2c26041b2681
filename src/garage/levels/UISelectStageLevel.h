#pragma once

#include "core/ui/OptionalWidgets.h"
#include "data/catalogues/Stage.h"

namespace Game {

/// A level's card in the level select. A locked level can be opened for a day by a video.
class UISelectStageLevel : public Component {
public:
    Ref<Transform> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;  ///< the one on this object unless set
    Ref<Button> buttonAdsTrial;
    Ref<SceneObject> lockObject;
    Ref<Image> thumbnail;
    Ref<Image> iconRank;
    SpriteList iconRanks;  ///< for no place, and for the first three
    Ref<Image> iconMode;
    std::shared_ptr<Sprite> iconTime, iconTrial, iconDestroy, iconJump, iconFree;
    Ref<Text> title;      ///< the level's own name
    Ref<Text> levelName;  ///< its number
    Ref<Text> modeName;
    Ref<Text> bestScore;
    Ref<Text> winRate;

    std::shared_ptr<StageLevel> data;

    void InitData(std::shared_ptr<StageLevel> level);
    /// Also settles whether the level is unlocked.
    void FillData(bool showGameModeInfo = true);
    void SetActive(bool active) { object().SetActive(active); }

    GameMode mode() const { return data ? data->mode : GameMode::All; }
    bool isCanPlay() const { return data->isTrial() || data->isUnlocked; }
    /// The level is locked, and the one before it is not.
    bool isCanTrial() const;

    void OnSelected();
    void AdsTrialClick();

private:
    void Awake() override;
    void FillMode(bool isShown) const;
    std::shared_ptr<Sprite> ModeIcon() const;
};

}  // namespace Game
