/*
 * Keeps the win and loss streaks exclusive and turns them into a change of the rating.
 * `SetLevelPoint` uses the streaks as they stand, so they must be updated before it is called.
 */
#include "data/records/UserData.h"

namespace Game {

float UserData::winPoint() {
    if (_winPoint <= 0.f) _winPoint = 0.1f;
    return _winPoint;
}

float UserData::losePoint() {
    if (_losePoint >= 0.f) _losePoint = -1.f;
    return _losePoint;
}

void UserData::setWinStreak(int value) {
    _winStreak = value;
    // Setting 0 clears this streak alone and leaves the other as it is.
    if (value > 0) _loseStreak = 0;
}

void UserData::setLoseStreak(int value) {
    _loseStreak = value;
    if (value > 0) _winStreak = 0;
}

void UserData::SetLevelPoint() {
    // Three wins at 0.1 add 0.3. Two losses at -1 take a rating of 0.5 down to 0, where the setter
    // stops it.
    const float change = winPoint() * static_cast<float>(_winStreak) + losePoint() * static_cast<float>(_loseStreak);
    setLevelPoint(_levelPoint + change);
    Log::Info("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak, _loseStreak, _levelPoint);
}

void UserData::Describe(Nrbf::Fields& fields) {
    UserDataBase::Describe(fields);
    fields("totalWin", totalWin);
    fields("totalComplete", totalComplete);
    fields("_isFirstTime", isFirstTime);
    fields("_levelPoint", _levelPoint);
    fields("_winPoint", _winPoint);
    fields("_losePoint", _losePoint);
    fields("_winStreak", _winStreak);
    fields("_loseStreak", _loseStreak);
    fields("levelData", levelData);
    fields("nitro", nitro);
}

}  // namespace Game
