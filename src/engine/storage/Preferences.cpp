/*
 * Keeps keyed values in memory as one JSON object, backed by preferences.json. The first use of
 * the Store loads the file and subscribes Save to quitting and pausing. Getters and setters then
 * work on memory alone: a change sets hasChanged, and Save writes only while that is set. A getter
 * returns its fallback when the key is absent or holds another type.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// The values, as one JSON object.
class Store {
public:
    static Store& Get() {
        // Never deleted, because the handlers subscribed in the constructor hold its address.
        static Store& store = *new Store;
        return store;
    }

    const Json* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, Json value) {
        const Json* old = Find(key);
        // The library holds 1 and 1.0 to be equal, but GetInt and GetFloat go by the stored type,
        // so a change of type alone must count as a change.
        if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
        values[key] = std::move(value);
        hasChanged = true;
    }

    void Erase(std::string_view key) { hasChanged |= values.erase(key) > 0; }

    void Clear() {
        hasChanged |= !values.empty();
        values.clear();
    }

    void Save() {
        if (!hasChanged) return;
        try {
            // Text that is not valid UTF-8 would make dump throw; with this handler the bad bytes
            // become replacement characters.
            Files::Write(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
            // Reached only when the write succeeded. After a failure hasChanged stays set, so that
            // the next Save tries again.
            hasChanged = isFailing = false;
        } catch (const FileError& error) {
            if (!std::exchange(isFailing, true)) Log::Error("[Preferences] {}", error.what());
        }
    }

private:
    Store() {
        Load();
        App::onQuit.Subscribe(Owner::Process(), [this] { Save(); });
        App::onPause.Subscribe(Owner::Process(), [this](bool paused) {
            if (paused) Save();
        });
    }

    void Load() {
        try {
            const auto text = Files::Read(path, Preferences::LargestFile);
            if (!text) return;
            Json stored = Json::parse(*text);
            if (!stored.is_object()) throw FileError("not a JSON object");
            values = std::move(stored);
        } catch (const std::exception& error) {
            // Moved away so that the next Save does not overwrite it. The values are still an
            // empty object here, since they are assigned only after the last check.
            const auto kept = Files::KeepAside(path);
            Log::Error("[Preferences] {} is unreadable: {}; {}", path.string(), error.what(),
                       Files::KeptAsideNote(kept));
            return;
        }
        if (DropAllButValues()) {
            Log::Warning("[Preferences] {}: dropped the entries that the game does not write", path.string());
            // Makes the next Save write the file without them.
            hasChanged = true;
        }
    }

    /// Preferences hold whole numbers, fractions and texts of the lengths the game writes. Returns whether anything
    /// else was there. However deep a value nests, it is built and freed without recursion, and the file's size
    /// bounds what it can cost.
    bool DropAllButValues() {
        bool dropped = false;
        for (auto entry = values.begin(); entry != values.end();) {
            const bool isValue =
                entry->is_number() ||
                (entry->is_string() && entry->get_ref<const std::string&>().size() <= Preferences::LongestText);
            dropped |= !isValue;
            // Erasing returns the entry after the removed one, so the loop goes on from there. Of
            // a: 1, b: true and c: [2], only a stays.
            entry = isValue ? std::next(entry) : values.erase(entry);
        }
        return dropped;
    }

    // Read once, when the Store is made, so App::dataFolder must have its value before the first
    // use.
    const std::filesystem::path path = App::dataFolder / "preferences.json";
    Json values = Json::object();
    bool hasChanged = false;
    bool isFailing = false;  ///< so that a folder that stays unwritable is reported once
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store::Get().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Store::Get().Find(key);
    // A stored 2.5 gives the fallback; it is not rounded.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Store::Get().Find(key);
    if (!value || !value->is_number_float()) return fallback;
    // Only an edited file holds a fraction that a float cannot: as a float it would be infinite.
    const double stored = value->get<double>();
    return std::abs(stored) <= std::numeric_limits<float>::max() ? float(stored) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Store::Get().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store::Get().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: the library would write null, which the next load would drop.
    // The old value stays instead.
    if (std::isfinite(value)) Store::Get().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store::Get().Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Store::Get().Erase(key);
}

void Preferences::DeleteAll() {
    Store::Get().Clear();
}

void Preferences::Save() {
    Store::Get().Save();
}

}  // namespace Engine
