/*
 * Names the save file after the app's identifier on waking; until then the name is "game".
 */
#include "core/save/DataManagerBase.h"

#include "engine/host/App.h"
#include "engine/storage/Preferences.h"

namespace Base {

void DataManagerBase::Awake() {
    SAVEFILE = App::identifier;
}

void DataManagerBase::Reset() {
    Preferences::DeleteAll();
    Preferences::Save();
    FileData::Delete(SAVEFILE);
}

}  // namespace Base
