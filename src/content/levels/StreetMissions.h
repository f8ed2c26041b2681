#pragma once

namespace Content {

/// The levels "delivery_1" to "delivery_3".
void RegisterDeliveries();
/// The level "time_challenge".
void RegisterTimeChallenge();

}  // namespace Content
