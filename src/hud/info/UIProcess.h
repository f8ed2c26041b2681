#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

/// A bar of points toward the next level.
class UIProcess : public Component {
public:
    Ref<Text> nameLabel, desciptionLabel;  ///< optional
    Ref<RectTransform> processTransform;   ///< scaled along x to the share reached
    Ref<Text> curentProcessLabel, processCompleteLabel, currentLevelLabel;

    // As shown.
    float curentProcess = 0.f;
    float processComplete = 0.f;
    int currentLevel = 1;

    virtual void Init(std::string_view title, std::string_view descipton);
    /// `onComplete` runs when the bar has grown.
    virtual void FillData(float process, float complete, int level, Action onComplete = {});

protected:
    void Awake() override;
};

/// The bar of the player's own level.
class UIPlayerLevel : public UIProcess {
public:
    static inline Ref<UIPlayerLevel> instance;

    /// The player's points; 0 before the save is loaded.
    static float Process();
    static void setProcess(float value);

private:
    void Awake() override;

    /// Plays one level-up after another, for as long as the points last.
    void Refresh();
};

}  // namespace Game
