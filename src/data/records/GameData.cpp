/*
 * Lists the parts of the save's root record under their stored names: the settings, the player,
 * then one list per catalogue.
 */
#include "data/records/GameData.h"

namespace Game {

void GameData::Describe(Nrbf::Fields& fields) {
    // This and `userData` are bound as shared pointers, not as the objects behind them.
    fields("gameConfig", gameConfig);
    fields("userData", userData);
    fields("stageDatas", stageDatas);
    fields("vehicleDatas", vehicleDatas);
    fields("paintDatas", paintDatas);
    fields("miniMissionDatas", miniMissionDatas);
    fields("smokeDatas", smokeDatas);
    fields("bodyDecalDatas", bodyDecalDatas);
    fields("tireTextureDatas", tireTextureDatas);
    fields("lazangColorDatas", lazangColorDatas);
    fields("underglowDatas", underglowDatas);
    fields("characterDatas", characterDatas);
    fields("characterFriendDatas", characterFriendDatas);
}

}  // namespace Game
