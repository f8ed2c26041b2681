/*
 * Forms an id by lower-casing a name and turning spaces and hyphens into underscores.
 */
#include "core/util/StringExtend.h"

namespace Base::StringExtend {

std::string RegexToId(std::string_view value) {
    // The dotless "ı" is folded here because later steps replace only spaces and hyphens.
    std::string id = ReplaceAll(ToLower(value), "ı", "i");
    std::ranges::replace_if(id, [](char letter) { return letter == ' ' || letter == '-'; }, '_');
    return id;
}

}  // namespace Base::StringExtend
