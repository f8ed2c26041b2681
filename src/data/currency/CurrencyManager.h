#pragma once

#include "core/records/CurrencyType.h"
#include "core/state/GameStateManager.h"

namespace Base {
class ParticleLockAt;
}
namespace Engine {
class Text;
}

namespace Game {

/// The one door for cash (soft) and tokens (hard): it keeps a balance at 0 or above, saves, and counts the labels up
/// as the coins arrive. To spend, check the balance and add a negative amount. The newest one wins; without a live one
/// nothing is paid or charged.
class CurrencyManager : public Component {
public:
    Ref<Text> softLabel;
    std::string softName = "Cash";
    Ref<ParticleLockAt> softParticle;
    Ref<Transform> softFXPos;  ///< where coins fly to
    Ref<Text> hardLabel;
    std::string hardName = "Token";
    Ref<ParticleLockAt> hardParticle;
    Ref<Transform> hardFXPos;

    /// Counters of the current run.
    static inline int SoftEarned = 0;
    static inline int HardEarned = 0;

    /// Coins fly from `from`, a place on the screen, to `end` or else to the label.
    static void AddSoft(int value, Ref<Transform> from = {}, Ref<Transform> end = {}, bool isSave = true,
                        bool showFx = true);
    static void AddHard(int value, Ref<Transform> from = {}, Ref<Transform> end = {});
    /// Any currency but `Hard` is cash. Tokens are saved whatever `isSave` says.
    static void Add(int value, CurrencyType currency, Ref<Transform> start, Ref<Transform> end = {}, bool isSave = true,
                    bool showFx = true);
    /// Coins on their way to the wallet arrive at once, and its labels count up as they would then: for when
    /// something comes over the whole screen, the wallet with it.
    static void LandCoins();
    /// What comes over the whole screen, the wallet with it. While it is up no coin sets off, to the wallet or
    /// elsewhere: the labels count up at once, and the money is paid all the same.
    static inline Ref<SceneObject> walletCover;
    /// For buttons: adds to both balances.
    void Add(int value);

    static int TotalSoft();
    static int TotalHard();
    static std::string SoftName() { return instance ? instance->softName : "Cash"; }
    static std::string HardName() { return instance ? instance->hardName : "Token"; }

    static int ConvertSortToHard(int price) { return price / 10; }
    static int ConvertVIPToHard(int price) { return price * 100; }

private:
    struct Purse;

    void Awake() override;
    void Start() override;
    void OnGameStateChanged(GameState current, GameState last, Payload data);

    Purse PurseOf(CurrencyType currency) const;
    static bool IsWalletCovered();
    void RefreshLabels();
    void OnCoinsArrived(CurrencyType currency);

    static inline Ref<CurrencyManager> instance;
    /// The amounts whose coins are still in the air.
    static inline int SoftChanged = 0;
    static inline int HardChanged = 0;
    /// An add is changing a balance, and counts the label itself.
    static inline bool Adding = false;
};

}  // namespace Game
