#pragma once

#include <filesystem>

#include "data/DataManager.h"

namespace Game {

/// Reads and checks the catalogue tables of a folder, which is absolute or below the asset folder. A fault throws an
/// `InputError` that names its file and entry.
CatalogueAssets LoadCatalogues(const std::filesystem::path& folder = "catalogues");

/// What a player without a save starts with, from the same folder.
std::shared_ptr<GameData> LoadNewGame(const std::filesystem::path& folder = "catalogues");

}  // namespace Game
