/*
 * Keeps the tracking answer as a number in the preferences, saving at each change; the check
 * merely waits 0.2 seconds.
 */
#include "services/ATTHelper.h"

#include "engine/storage/Preferences.h"

namespace Game {

ATTStatus ATTHelper::Status() {
    return ATTStatus(Preferences::GetInt("ATTStatus"));
}

void ATTHelper::SetStatus(ATTStatus value) {
    Preferences::SetInt("ATTStatus", int(value));
    Preferences::Save();
}

Routine ATTHelper::IECheck() {
    co_await Seconds(0.1f);
    co_await Seconds(0.1f);
}

}  // namespace Game
