#pragma once

// Widgets that show riders' cards.

#include "core/Prelude.h"
#include "gameplay/racing/opponents/FakePlayerData.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class RotationConstraint;
class Text;
}  // namespace Engine

namespace Game {

/// A name tag that faces the camera. It hides itself when it wakes.
class UIFakePlayer : public Component {
public:
    Ref<Canvas> canvas;
    Ref<SceneObject> contentOrder;  ///< shows the rank alone
    Ref<Text> rankLabelOrder;
    Ref<SceneObject> contentMulti;  ///< shows the rider as another player
    Ref<Image> avatar;
    Ref<Text> displayName;
    bool showRankGroup = true;
    Ref<SceneObject> rankGroup;
    Ref<Text> rankLabel;
    Ref<RotationConstraint> rotationConstraint;

    std::shared_ptr<FakePlayerBase> fakePlayerData = std::make_shared<FakePlayerBase>();

    void FillData(std::shared_ptr<FakePlayerBase> card);
    int rank() const { return shownRank; }
    void setRank(int value);

private:
    void Awake() override;

    int shownRank = -1;
};

/// A row of the leaderboard, which slides in when it is filled.
class UIFakePlayerContent : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> avatar;
    Ref<Text> displayName;
    Ref<SceneObject> rankGroup;
    Ref<Text> rank;
    Ref<Image> background;
    Color colorPlayer = Colors::Green;
    Color colorOther = Colors::Grey;
    Ref<RectTransform> rectTransform;
    Vec3 startPosOffset;  ///< where it slides in from

    void FillData(const FakePlayerBase& card);

private:
    void Awake() override;
    void OnEnable() override;

    void StandOut();

    Vec3 originalPos, startPos;
};

/// A leaderboard that fills its rows one by one.
class UIFakePlayerOrder : public Component {
public:
    std::vector<Ref<UIFakePlayerContent>> rankList;

    Routine DOFillData(std::vector<std::shared_ptr<FakePlayerBase>> playerList);
};

}  // namespace Game
