#pragma once

#include "content/scenes/SavedGame.h"
#include "data/DataManager.h"
#include "support/Fixture.h"

namespace Testing {

/// Starts the data hub with the shipped catalogues, and has it load the data folder's save if there is one.
inline DataManager& LoadSavedGame() {
    SceneObject& object = SceneObject::Create("DataManager");
    AddDataManager(object);
    object.SetActive(true);
    DataManager& hub = *object.GetComponent<DataManager>();
    hub.StartRoutine(DataManager::DOLoad());
    return hub;
}

}  // namespace Testing
