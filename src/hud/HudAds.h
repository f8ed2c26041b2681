#pragma once

#include "core/Prelude.h"

namespace Game {

// The two ways in which the HUD's screens ask for an ad. Both may be answered after the asker is gone.

/// Requests an interstitial. When a rewarded ad is watched in its place, its cash flies from `from`. `onDone` runs
/// when the ad has been watched or closed, or there was none to show.
void ShowAdBreak(std::string placement, std::string item, Ref<Transform> from = {}, bool force = false,
                 Action onDone = {});
/// Requests a rewarded video. `onWatched` runs only when it has been seen to the end.
void ShowVideo(std::string placement, std::string item, Action onWatched);

/// The name of the current level's mode, with which the items of several requests end.
std::string CurrentModeName();

}  // namespace Game
