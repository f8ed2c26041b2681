#pragma once

#include "core/Prelude.h"

namespace Game {

/// Asks the store for its review prompt, once for each install.
class InAppReview : public Component {
public:
    /// Hears whether the prompt was launched. Never called for a player who has rated already.
    using Result = std::function<void(bool)>;

    static inline Ref<InAppReview> instance;

    /// Creates the component when there is none.
    static void Review(Result result = {});
    void RequestReview(Result result);
    Routine IERequestReview(Result result);

    static bool isRated();
    static void setIsRated(bool value);
    static std::string androidAppId();

private:
    void Awake() override { instance = this; }
};

}  // namespace Game
