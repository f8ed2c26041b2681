/*
 * Keeps a table of makers for each type, keyed by the lower-case path, and hands out shared
 * pointers without their type. The templates in the header put the type back, so an entry must be
 * added and loaded under the same type.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <typeindex>

#include "engine/base/Strings.h"

namespace Engine::Resources {
namespace {

struct Entry {
    std::string path;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

/// By path in lower case.
std::map<std::string, Entry>& EntriesOf(const std::type_info& type) {
    static auto& all = *new std::map<std::type_index, std::map<std::string, Entry>>;
    return all[type];
}

}  // namespace

void Detail::Add(const std::type_info& type, std::string_view path, std::function<std::shared_ptr<void>()> make) {
    // Overwrites the made object as well, so the next load calls the new maker; holders of the old
    // one keep it.
    EntriesOf(type)[ToLower(path)] = {std::string(path), std::move(make)};
}

std::shared_ptr<void> Detail::Load(const std::type_info& type, std::string_view path) {
    const auto found = EntriesOf(type).find(ToLower(path));
    if (found == EntriesOf(type).end()) return nullptr;
    Entry& entry = found->second;
    // A null result is not remembered, so the maker is tried again at the next load.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

std::vector<std::string> Detail::Paths(const std::type_info& type, std::string_view folder) {
    // The slash keeps "UI" from matching "uikit/icon". An empty folder gives an empty prefix,
    // which matches every path.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const auto& [key, entry] : EntriesOf(type))
        if (key.starts_with(prefix)) paths.push_back(entry.path);
    return paths;
}

void AddTemplate(std::string_view path, Template::Builder build) {
    const auto made = std::make_shared<Template>(Split(path, '/').back(), std::move(build));
    Add<Template>(path, [made] { return made; });
}

Template LoadTemplate(std::string_view path) {
    const auto found = Load<Template>(path);
    return found ? *found : Template{};
}

}  // namespace Engine::Resources
