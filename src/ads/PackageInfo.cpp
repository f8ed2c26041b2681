/*
 * Works out the file name under which a package's download is stored.
 */
#include "ads/PackageInfo.h"

#include "core/Prelude.h"

namespace Base::Ads {

std::string PackageInfo::fileName() const {
    const std::string stem = name + "-" + version;
    if (Contains(dowloadUrl, ArchiveExtension) || Contains(dowloadUrl, "export=download")) {
        return stem + "." + ArchiveExtension;
    }
    // A link ending in `/tool-1.2.tgz` keeps `tool-1.2.tgz`; one matching no pattern gives
    // name-version.
    return Contains(dowloadUrl, ".tgz") ? Split(dowloadUrl, '/').back() : stem;
}

}  // namespace Base::Ads
