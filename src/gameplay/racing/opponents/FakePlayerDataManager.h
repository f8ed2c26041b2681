#pragma once

#include "core/Prelude.h"
#include "gameplay/racing/opponents/FakePlayerData.h"

namespace Game {

/// Makes rivals look like other players: it deals out nicknames and flags. It is made from the template
/// "FakePlayerDataManager" when first needed, and lasts as long as the app.
class FakePlayerDataManager : public Component {
public:
    struct Flag {
        std::string name;  ///< the country's code
        std::shared_ptr<Sprite> sprite;
    };
    using Cards = std::vector<std::shared_ptr<FakePlayerBase>>;

    static inline Ref<FakePlayerDataManager> instance;

    std::vector<Flag> flags;
    std::vector<std::shared_ptr<Sprite>> flagDefaults;  ///< for a country without a flag
    /// Both are empty unless configured, and then nothing is looked up.
    std::string ipEchoAddress;       ///< answers with the caller's public address
    std::string geoLocationAddress;  ///< answers "/json/<address>" with its country

    /// Those of the text resource "nickname", and some numbered ones.
    static const std::vector<FakePlayerData>& NameDatas();
    static const std::vector<Flag>& Flags() { return Require().flags; }
    /// Null only when there is no default flag either.
    static std::shared_ptr<Sprite> GetFlagCountry(std::string_view code);
    /// Up to `take` cards, in a list that the next call reuses.
    static const Cards& GetFakePlayerList(int take);
    /// Finds the player's country from their public address, and hands over as much as it found out.
    static Routine DOGetPlayerLocation(std::function<void(FakePlayerData)> onDone, int timeOut);

private:
    void Awake() override;

    static FakePlayerDataManager& Require();

    static inline std::vector<FakePlayerData> nameDatas;
    static inline Cards tempUserFakes;
};

}  // namespace Game
