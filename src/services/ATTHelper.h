#pragma once

#include "core/Prelude.h"

namespace Game {

/// Stored as its number.
enum class ATTStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

/// Keeps the player's answer about tracking. The panel that asks belongs to `UMP`.
class ATTHelper : public Component {
public:
    static inline Ref<ATTHelper> instance;

    static ATTStatus Status();
    static void SetStatus(ATTStatus value);
    /// The moment that start-up leaves for the system's own prompt.
    static Routine IECheck();

private:
    void Awake() override { instance = this; }
};

}  // namespace Game
