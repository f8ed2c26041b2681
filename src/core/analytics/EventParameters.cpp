/*
 * Turns an event value into text by visiting its variant: numbers are converted, texts pass
 * through unchanged, and an absent value gives an empty string.
 */
#include "core/analytics/EventParameters.h"

namespace Base {

std::string EventValue::ToString() const {
    // std::visit needs a matching overload for each alternative, so Printer has to grow along with
    // the variant.
    struct Printer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int64_t number) const { return ToText(number); }
        std::string operator()(float number) const { return ToText(number); }
        std::string operator()(double number) const { return ToText(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const Verbatim& verbatim) const { return verbatim.text; }
    };
    return std::visit(Printer{}, value);
}

}  // namespace Base
