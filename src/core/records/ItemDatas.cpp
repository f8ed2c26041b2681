/*
 * Turns a runtime type into a short readable name, falling back to the raw one if demangling
 * fails.
 */
#include "core/records/ItemDatas.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Base {

std::string ItemTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Base
