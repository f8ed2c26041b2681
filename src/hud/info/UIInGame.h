#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

// An info panel for a run, fed by `GameStats`, and its parts.

class UIRankInfo : public Component {
public:
    Ref<Text> rankValue;

    /// "1st", "2nd", "3rd", and "th" after any other number; "!?" from 999 on.
    static std::string RankToString(int value, bool toUpper);

    int rank() const { return shown; }
    void setRank(int value);

private:
    int shown = 9;
};

class UISpeedInfo : public Component {
public:
    Ref<Image> speedImage;
    Ref<Text> speedValue;
    float speedMax = 0.f;  ///< the speed that fills the image

    float speed() const { return shown; }
    void setSpeed(float value);

private:
    float shown = 0.f;
};

class UILevelProcess : public Component {
public:
    Ref<Slider> slider;  ///< the one on this object unless set

    float process() const { return shown; }
    void setProcess(float value);
    /// Slides there over `timeAnimation` seconds.
    void SetProcess(float value, float timeAnimation);

private:
    void Awake() override;

    float shown = 0.f;
};

/// Every widget is optional.
class UIInGame : public Component {
public:
    Ref<Text> levelName, levelDescription;
    Ref<UILevelProcess> levelProcess;
    Ref<UISpeedInfo> speedInfo;
    Ref<UIRankInfo> rankInfo;
    Ref<Toggle> hideUiToggle;
    std::vector<Ref<SceneObject>> hideGOs;  ///< hidden while the toggle is on

    void ShowHideUI(bool isHide);

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Game
