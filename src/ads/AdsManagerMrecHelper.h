#pragma once

#include "ads/AdsManager.h"

namespace Base::Ads {

/// For screens that must never show a medium rectangle: hides it whenever the object is enabled.
class AdsManagerMrecHelper : public Component {
    void OnEnable() override { AdsManager::HideMrec(); }
};

}  // namespace Base::Ads
