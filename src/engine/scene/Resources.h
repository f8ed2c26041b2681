#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Template.h"

/// Assets found by path and type, ignoring case. Each is made at its first load and then kept.
namespace Engine::Resources {

namespace Detail {
void Add(const std::type_info& type, std::string_view path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view path);
std::vector<std::string> Paths(const std::type_info& type, std::string_view folder);
}  // namespace Detail

/// Replaces an earlier resource of the same path and type.
template <class T>
void Add(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    Detail::Add(typeid(T), path, [make] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
}

/// Null when there is none.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::Load(typeid(T), path));
}

/// The paths of all resources of a type under a folder, sorted, as they were spelt when added.
template <class T>
std::vector<std::string> Paths(std::string_view folder) {
    return Detail::Paths(typeid(T), folder);
}

/// The template is named after the last piece of its path.
void AddTemplate(std::string_view path, Template::Builder build);
/// Empty when there is none.
Template LoadTemplate(std::string_view path);

}  // namespace Engine::Resources
