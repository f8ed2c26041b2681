#pragma once

#include <map>

#include "core/Prelude.h"

namespace Game {

/// Puts its object at another of several places each time its level is loaded, for as long as the app runs.
class ChangePositionComponent : public Component {
public:
    struct Location {
        Vec3 position;
        Quat rotation;
    };
    enum class ChangeType { Sequence = 0, Random = 1 };

    std::vector<Location> localtions;
    int startIndex = 0;    ///< at the first load
    std::string indexKey;  ///< under which the last place is remembered
    ChangeType change = ChangeType::Sequence;

    int GetIndex(int first) const;
    int GetRandomIndex(int first) const;
    int GetSequence(int first) const;
    /// The index is clamped.
    void DoSetPosition(int index);
    bool IsValidLocation() const { return !localtions.empty(); }

private:
    void Start() override { DoSetPosition(GetIndex(startIndex)); }

    static inline std::map<std::string, int> savedindexs;
};

}  // namespace Game
