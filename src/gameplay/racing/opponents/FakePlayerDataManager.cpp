/*
 * Deals out cards with names and flags for rivals, and looks up the player's own country over the
 * web. Names are loaded on first use and kept, while flags come from the component, which is
 * created on demand. The lookup runs two requests in turn, the address and then the country, and
 * both write into one record owned by the awaiting routine.
 */
#include "gameplay/racing/opponents/FakePlayerDataManager.h"

#include "engine/base/InputError.h"
#include "engine/storage/Table.h"
#include "engine/web/WebRequest.h"

namespace Game {
namespace {

// A missing or empty resource, or one without items, yields no names, and NameDatas then has only
// its numbered ones.
std::vector<FakePlayerData> LoadNicknames() {
    const auto text = Resources::Load<std::string>("nickname");
    if (!text || text->empty()) return {};
    const Table document = Table::Parse(*text, "nickname");
    if (!document.Has("items")) return {};

    std::vector<FakePlayerData> names;
    for (const Table& row : document["items"].Rows()) {
        FakePlayerData& entry = names.emplace_back();
        row.Read("name", entry.name);
        row.Read("country", entry.country);
        row.Read("countryCode", entry.countryCode);
        row.Read("ipAddress", entry.ipAddress);
    }
    return names;
}

/// The reply becomes part of the next request's path, so nothing but an address may pass.
bool IsIpAddress(std::string_view text) {
    // This checks characters and not the form: digits, hex letters, dots and colons cover IPv4 and
    // IPv6, while a slash, a question mark or a percent sign fails.
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF.:") == text.npos && !Contains(text, "..");
}

// The service is taken by value so that the suspended routine owns its text. The player record
// must stay valid until the routine ends, which holds because the caller awaits it.
Routine FindAddress(std::string service, int timeOut, FakePlayerData* player) {
    Log::Info("Start get ip: {}", service);
    const WebRequest request = WebRequest::Get(service);
    // A timeOut of zero or less waits without limit.
    const float deadline = timeOut > 0 ? Time::realNow() + float(timeOut) : Infinity;
    co_await Until([&] { return request.isDone() || Time::realNow() > deadline; });

    const std::string reply(Trim(request.text()));
    if (!request.succeeded()) {
        // The wait ends either with a finished request or at the deadline, so an unfinished one
        // here means a timeout.
        Log::Error("ipToGeoLocation: Error: {}", request.isDone() ? request.error() : "Request timeout");
    } else if (IsIpAddress(reply)) {
        player->ipAddress = reply;
    } else if (!reply.empty()) {
        Log::Error("ipToGeoLocation: Error: the reply is no address");
    }
}

void ReadCountry(const std::string& reply, FakePlayerData& player) {
    Log::Info("GeoData:{}", reply);
    try {
        const Table geoData = Table::Parse(reply, "GeoData");
        const auto country = geoData.Get<std::string>("country", "");
        const auto code = geoData.Get<std::string>("countryCode", "");
        // Leaving before the first assignment keeps the record free of a code without a country.
        if (country.empty()) return Log::Error("Unsuccessful GeoData request: {}", reply);
        Log::Info("User's Country: \"{}\"; CountryCode: \"{}\"", country, code);
        player.country = ToLower(country);
        player.countryCode = ToLower(code);
    } catch (const InputError& error) {
        // A malformed reply is only logged, so the lookup still goes on to call onDone.
        Log::Error(error.what());
    }
}

Routine FindCountry(std::string service, FakePlayerData* player) {
    const std::string url = service + "/json/" + player->ipAddress;
    Log::Info("Start get data: {}", url);
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    if (request.succeeded()) {
        ReadCountry(request.text(), *player);
    } else {
        Log::Error(": Error: {}", request.error());
    }
}

}  // namespace

void FakePlayerDataManager::Awake() {
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

FakePlayerDataManager& FakePlayerDataManager::Require() {
    // Instantiating has to run Awake at once, because Awake sets the instance that the next line
    // dereferences.
    if (!instance) Resources::LoadTemplate("FakePlayerDataManager").Instantiate();
    return *instance;
}

const std::vector<FakePlayerData>& FakePlayerDataManager::NameDatas() {
    if (!nameDatas.empty()) return nameDatas;
    nameDatas = LoadNicknames();
    // These 19 names have no country code, so their cards take a spare flag. A draw of 10000 in
    // the first round gives 10000 + 1001 * 1, or "Player 11001".
    for (int i = 1001; i <= 1019; ++i)
        nameDatas.push_back({.name = fmt::format("Player {}", Random.Range(10000, 99999) + i * (i - 1000))});
    return nameDatas;
}

std::shared_ptr<Sprite> FakePlayerDataManager::GetFlagCountry(std::string_view code) {
    const FakePlayerDataManager& manager = Require();
    // Codes are compared exactly, including case. An unknown code gets a random default, so two
    // calls with the same code can return different flags.
    const auto found = std::ranges::find(manager.flags, code, &Flag::name);
    if (found != manager.flags.end()) return found->sprite;
    return manager.flagDefaults.empty() ? nullptr : Random.Pick(manager.flagDefaults);
}

const FakePlayerDataManager::Cards& FakePlayerDataManager::GetFakePlayerList(int take) {
    // Names and flags are copied, so the shuffles leave the shared lists in their order.
    std::vector<FakePlayerData> names = NameDatas();
    std::vector<Flag> spareFlags = Flags();
    Random.Shuffle(names);
    Random.Shuffle(spareFlags);

    tempUserFakes.clear();
    for (size_t i = 0; int(i) < take; ++i) {
        // A name without a country code needs a spare flag at its own index. With 3 flags a fourth
        // such name is skipped, yet a fifth name with a code still gets its card, which is why the
        // loop goes on.
        if (i >= names.size() || (names[i].countryCode.empty() && i >= spareFlags.size())) {
            Log::Error("No name or flag is left for rival {}", i + 1);
            continue;
        }
        FakePlayerBase& card = *tempUserFakes.emplace_back(std::make_shared<FakePlayerBase>());
        card.name = names[i].name;
        card.countryCode = names[i].countryCode;
        card.avatar = card.countryCode.empty() ? spareFlags[i].sprite : GetFlagCountry(card.countryCode);
    }
    return tempUserFakes;
}

Routine FakePlayerDataManager::DOGetPlayerLocation(std::function<void(FakePlayerData)> onDone, int timeOut) {
    // The addresses are copied, so the routine does not depend on the component while it waits.
    const std::string echo = Require().ipEchoAddress, locator = Require().geoLocationAddress;
    FakePlayerData player;
    if (!echo.empty()) co_await FindAddress(echo, timeOut, &player);
    // Without an address there is nothing to locate, so the second request is skipped and onDone
    // gets the record as it stands.
    if (!player.ipAddress.empty() && !locator.empty()) co_await FindCountry(locator, &player);
    if (onDone) onDone(player);
}

}  // namespace Game
