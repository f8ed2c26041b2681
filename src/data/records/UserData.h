#pragma once

#include "data/records/UserDataBase.h"

namespace Game {

/// The player's record, reached as `DataManager::UserData`.
class UserData : public UserDataBase {
public:
    int totalWin = 0;
    int totalComplete = 0;
    bool isFirstTime = true;  ///< this run started without a usable save
    LevelData levelData;
    int nitro = 0;  ///< boosters in stock

    UserData() { levelData.processScale = 2.f; }

    /// The hidden rating that sets how hard rivals ride; never below 0.
    float levelPoint() const { return _levelPoint; }
    void setLevelPoint(float value) { _levelPoint = std::max(value, 0.f); }

    /// Rating per consecutive win (above 0) and loss (below 0). The getters repair a stored value of the wrong sign.
    float winPoint();
    void setWinPoint(float value) { _winPoint = value; }
    float losePoint();
    void setLosePoint(float value) { _losePoint = value; }

    /// A streak of one kind ends the other.
    int winStreak() const { return _winStreak; }
    void setWinStreak(int value);
    int loseStreak() const { return _loseStreak; }
    void setLoseStreak(int value);

    /// Applies the running streak to the rating.
    void SetLevelPoint();

    static constexpr std::string_view recordName = "UserData";
    void Describe(Nrbf::Fields& fields);

private:
    float _levelPoint = 0.5f;
    float _winPoint = 0.1f;
    float _losePoint = -1.f;
    int _winStreak = 0;
    int _loseStreak = 0;
};

}  // namespace Game
