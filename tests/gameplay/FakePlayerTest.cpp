#include <set>

#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "gameplay/racing/opponents/FakePlayerDataManager.h"
#include "gameplay/racing/opponents/UIFakePlayer.h"
#include "support/OneShotServer.h"
#include "support/SavedGame.h"

namespace Testing {
namespace {

using Manager = FakePlayerDataManager;

// The factory holds its own copy of the text, so it can build the string long after the caller's
// argument has gone.
void SetNicknames(std::string text) {
    Resources::Add<std::string>("nickname", [text] { return std::make_shared<std::string>(text); });
}

TEST(FakePlayers, TheShippedCardsFillAGridWithDifferentNamesAndFlags) {
    std::set<std::string> names;
    for (const auto& card : Manager::GetFakePlayerList(8)) {
        names.insert(card->name);
        EXPECT_TRUE(card->avatar) << card->name;
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(Manager::GetFakePlayerList(2).size(), 2u);
}

// The single entry names a country in lower case. The lookup matches case exactly, so "VN" finds
// no flag and gets the fallback, and while there are no defaults either it yields null.
TEST(FakePlayers, MissingFlagsFallBackAndMissingCardsAreLeftOut) {
    SetNicknames(R"({"items": [{"name": "Lan", "countryCode": "vn"}]})");
    const auto known = std::make_shared<Sprite>(), fallback = std::make_shared<Sprite>();
    auto& manager = Spawn<Manager>();
    EXPECT_EQ(Manager::GetFlagCountry("vn"), nullptr);
    manager.flagDefaults = {fallback};
    manager.flags = {{"vn", known}};
    EXPECT_EQ(Manager::GetFlagCountry("vn"), known);
    EXPECT_EQ(Manager::GetFlagCountry("VN"), fallback);

    // One entry is topped up to 20 names. The made-up ones stand behind it as "Player" and five or
    // six digits.
    ASSERT_EQ(Manager::NameDatas().size(), 20u);
    EXPECT_THAT(Manager::NameDatas().back().name, testing::MatchesRegex("Player [0-9]{5,6}"));

    // With the flags gone only the fallback is left. "Lan" has a country code and so receives it,
    // while the made-up players have none and are dropped, which turns 21 requested cards into
    // one.
    manager.flags.clear();
    ExpectError("No name or flag");
    const auto& cards = Manager::GetFakePlayerList(21);
    ASSERT_EQ(cards.size(), 1u) << "only the entry with a country can do without a spare flag";
    EXPECT_EQ(cards[0]->avatar, fallback);
}

// The address loses its line break and the country is put in lower case. A failed second step
// still hands over the address, and an echo reply that is no address ends the lookup with all
// three fields blank.
TEST(FakePlayers, TheLocationIsHandedOverOnceAsFarAsItWasFoundOut) {
    const struct {
        const char *echoStatus, *echoReply, *geoReply, *error, *found;
    } cases[] = {
        {"200 OK", "10.1.2.3\n", R"({"country": "Viet Nam", "countryCode": "VN"})", nullptr, "10.1.2.3/viet nam/vn"},
        {"200 OK", "10.1.2.3", R"({"status": "fail"})", "Unsuccessful GeoData request: ", "10.1.2.3//"},
        {"200 OK", "../admin", "", "the reply is no address", "//"},
        {"503 Service Unavailable", "", "", "ipToGeoLocation: Error: ", "//"},
    };
    auto& manager = Spawn<Manager>();
    for (const auto& each : cases) {
        OneShotServer echo(each.echoStatus, each.echoReply), locator("200 OK", each.geoReply);
        manager.ipEchoAddress = echo.url;
        manager.geoLocationAddress = locator.url;
        if (each.error) ExpectError(each.error);

        std::vector<std::string> found;
        const auto onDone = [&](FakePlayerData it) {
            // Collecting the calls in a list makes a second hand-over fail the test just as a
            // missing one does.
            found.push_back(fmt::format("{}/{}/{}", it.ipAddress, it.country, it.countryCode));
        };
        const RoutineHandle lookUp = manager.StartRoutine(Manager::DOGetPlayerLocation(onDone, 0));
        while (lookUp.IsRunning()) RunFrames();
        EXPECT_THAT(found, testing::ElementsAre(each.found));
        // Cases without a geo reply stop at the echo, so there is no request to look at.
        if (*each.geoReply) EXPECT_THAT(locator.request.get(), testing::StartsWith("GET /json/10.1.2.3 "));
    }
}

TEST(FakePlayers, TheLeaderboardFillsItsRowsInTurn) {
    auto& board = Spawn<UIFakePlayerOrder>([](UIFakePlayerOrder& it) {
        for (int i = 0; i < 3; ++i) {
            Image& plate = AddImage(it, "Row", Stretched());
            auto& row = plate.object().AddComponent<UIFakePlayerContent>();
            plate.object().AddComponent<CanvasGroup>();
            row.background = plate;
            row.avatar = AddImage(plate, "Flag", Stretched());
            row.displayName = AddText(plate, "Name", Stretched(), "", {});
            row.rank = AddText(plate, "Rank", Stretched(), "", {});
            it.rankList.push_back(row);
        }
    });
    const auto rival = std::make_shared<FakePlayerBase>(), player = rival->Clone();
    player->name = "Me";
    player->isPlayer = true;

    board.StartRoutine(board.DOFillData({rival, player}));
    // Only the first row has had its turn here: the rival is ranked 1 while the player still holds
    // -1.
    EXPECT_EQ(std::pair(rival->order, player->order), std::pair(1, -1));
    RunFor(1.5f);
    const UIFakePlayerContent& row = *board.rankList[1];
    EXPECT_EQ(row.rank->text() + row.displayName->text(), "2ME");
    EXPECT_EQ(row.canvasGroup->alpha, 1.f);
    EXPECT_EQ(row.transform().localScale(), Vec3(1.1f));
    EXPECT_FALSE(board.rankList[2]->object().activeSelf());
}

TEST(FakePlayers, ANameTagShowsOnlyARealRank) {
    LoadSavedGame();
    DataManager::GameConfig->fakeMulti = true;
    auto& tag = Spawn<UIFakePlayer>([](UIFakePlayer& it) {
        it.contentMulti = it.object().AddChild("Multi");
        it.contentOrder = it.object().AddChild("Order");
        it.rankGroup = it.contentMulti->AddChild("Rank");
        it.rankLabel = AddText(it.rankGroup, "Label", Stretched(), "", {});
        it.avatar = AddImage(it, "Flag", Stretched());
        it.displayName = AddText(it, "Name", Stretched(), "", {});
    });
    const auto card = std::make_shared<FakePlayerBase>();
    tag.FillData(card);
    // One check covers all three: a card without a rank leaves the tag, its order part and its
    // rank part switched off.
    EXPECT_FALSE(tag.object().activeSelf() || tag.contentOrder->activeSelf() || tag.rankGroup->activeSelf());
    tag.setRank(3);
    EXPECT_TRUE(tag.rankGroup->activeSelf());
    EXPECT_EQ(tag.rankLabel->text(), "3");
    // The tag shares the card it was given, so a new rank is written through to it.
    EXPECT_EQ(card->order, 3);
}

}  // namespace
}  // namespace Testing
