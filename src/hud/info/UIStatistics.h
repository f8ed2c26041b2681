#pragma once

#include "core/ui/UIAnim.h"
#include "engine/ui/Ui.h"

namespace Game {

/// A row of a list of results, which slides into its place.
class UIStatisticsContent : public UiComponent {
public:
    Ref<CanvasGroup> canvasGroup;  ///< the one on this object unless set
    Ref<Image> icon;
    Ref<Image> background;  ///< optional
    Ref<Text> title, target;
    Color colorPlayer = Colors::Green;
    Color colorOther = Colors::Grey;
    Vec3 startPosOffset;  ///< from its place to where it slides in from

    /// An empty title hides the row. The player's row stands out.
    void FillData(std::shared_ptr<Sprite> picture, std::string_view titleText, std::string_view targetText,
                  bool isPlayer);

private:
    void Awake() override;
    void OnEnable() override;

    Vec3 originalPos;
};

class UIStatistics : public Component {
public:
    std::vector<Ref<UIStatisticsContent>> statisticUIList;
    bool applyRankPoint = false;

    int playerRank = -1;
    float playerStats = 0.f;

    /// Leaves a frame for the rank to be set; without one, or after a game over, the player is last.
    Routine DOFillData();
    static std::string FormatTime(float seconds);
};

/// The parts that an end screen has.
class UIGameOverBase : public Component {
public:
    Ref<UIAnim> anim, animResult;
    Ref<Button> buttonBack, buttonRestart, buttonNext;
};

}  // namespace Game
