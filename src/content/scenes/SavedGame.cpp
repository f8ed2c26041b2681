/*
 * Adds a data hub and fills it with the catalogues and a new game.
 */
#include "content/scenes/SavedGame.h"

#include "data/catalogues/CatalogueTables.h"

namespace Content {

void AddDataManager(SceneObject& object) {
    auto& hub = object.AddComponent<DataManager>();
    hub.assets = LoadCatalogues();
    hub.gameData = LoadNewGame();
}

}  // namespace Content
