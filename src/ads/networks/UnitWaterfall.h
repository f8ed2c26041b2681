#pragma once

#include <string>
#include <vector>

#include "ads/AdTypes.h"

namespace Base::Ads {

/// The network's published sample unit of a format, for the running platform.
std::string SampleUnitId(AdType type);

/// The unit ids of one format, tried in order: a failed load moves on to the next, a shown ad goes back to the first.
struct UnitWaterfall {
    std::vector<std::string> adUnitIdList;
    int adUnitIdIndex = 0;  ///< may run past the end of the list until the next `Select`
    std::string adUnitId;   ///< of the current ad

    /// Takes a list, and its first id unless there is a current one.
    void Take(std::vector<std::string> ids);
    /// Picks the id for the next load; the format's sample unit while the settings ask for test units.
    void Select(AdType type);
    void Advance() { ++adUnitIdIndex; }
    void Rewind() { adUnitIdIndex = 0; }
    bool IsExhausted() const { return adUnitIdIndex >= int(adUnitIdList.size()); }

    /// The id without blanks around it.
    std::string trimmedId() const;
    /// The id and the test switch, for the log.
    std::string Describe() const;
};

}  // namespace Base::Ads
