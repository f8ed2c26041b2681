#pragma once

#include <algorithm>
#include <utility>

namespace Game {

/// What has been paid of one reward. Buttons and late videos may all ask for it; it is never paid twice.
class Payout {
public:
    /// Books `total` as paid, and returns the part of it that was still missing.
    int RaiseTo(int total) { return std::max(total - std::exchange(paid, std::max(paid, total)), 0); }

private:
    int paid = 0;
};

}  // namespace Game
