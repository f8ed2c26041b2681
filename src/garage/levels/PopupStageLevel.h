#pragma once

#include "data/records/GameMode.h"
#include "garage/lists/ListMotion.h"

namespace Game {

class UISelectStageLevel;

/// The level select: a card for every level, filtered by a tab of game modes.
class PopupStageLevel : public Component {
public:
    static inline Ref<PopupStageLevel> instance;

    Ref<UIAnim> anim;     ///< the one on this object unless set
    bool showTab = true;  ///< without the tabs every level is listed
    Ref<ToggleGroup> toggleGroup;
    Ref<Toggle> timeToggle;
    Ref<Toggle> trialToggle;
    Ref<Toggle> destroyToggle;
    Ref<Toggle> jumpToggle;
    Ref<Toggle> pvpToggle;
    Ref<Toggle> allToggle;
    Template cardTemplate;
    Ref<Transform> initTransform;  ///< parent of the cards
    CardStrip strip;
    EdgeFade edges;

    std::vector<Ref<UISelectStageLevel>> uiList;
    Ref<UISelectStageLevel> uiSelectLevel;  ///< the current level's card, once the list has slid there

    static void Show(Action onShowStart = {}, Action onShowCompelte = {});
    static void Hide(Action onHide = {});

    /// The chosen tab, which is kept between runs.
    GameMode gameMode() const;
    void setGameMode(GameMode value);

    /// Makes the cards, once.
    void InitData();
    /// Filters and refreshes the cards, and slides to the current level.
    void FillData();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void FilterCards() const;
    std::vector<std::pair<Ref<Toggle>, GameMode>> tabs() const;
};

}  // namespace Game
