#pragma once

#include "core/save/FileData.h"

namespace Base {

/// The base of a game's data hub: it names the save file and moves the root record to it and back.
class DataManagerBase : public Component {
public:
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    /// The save file's name, without its extension.
    static inline std::string SAVEFILE = "game";

    /// Wipes the preferences and the save file.
    void Reset();

protected:
    void Awake() override;

    template <Nrbf::Record T>
    std::shared_ptr<T> Load() {
        return FileData::Load<T>(SAVEFILE);
    }

    template <Nrbf::Record T>
    void Save(const T& saveData, const FileData::ErrorCallback& error) {
        FileData::Save(SAVEFILE, saveData, error);
    }
};

}  // namespace Base
