#pragma once

#include "core/Prelude.h"

namespace Game {

class UIEndGame;

/// Tries out the end-of-run screen: S shows it with a made-up win, H hides it.
class TestUI : public Component {
public:
    Ref<UIEndGame> uIEndGame;
    int rank = 0;

private:
    void Start() override { StartRoutine(LoadSavedGame()); }
    void Update() override;

    Routine LoadSavedGame();
};

}  // namespace Game
