#pragma once

#include <string>
#include <vector>

namespace Base::Ads {

/// A package that a network's integration needs. For tools; the running game reads none.
struct PackageInfo {
    static constexpr char ArchiveExtension[] = ".package";

    std::string name;
    std::string displayName;
    std::string version;
    std::string dowloadUrl;
    bool isRequest = true;

    /// What the download is stored as.
    std::string fileName() const;
};

struct PackageInfoSettings {
    std::vector<PackageInfo> packages;
};

}  // namespace Base::Ads
