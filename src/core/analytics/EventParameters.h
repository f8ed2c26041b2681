#pragma once

#include <optional>
#include <variant>

#include "core/Prelude.h"

namespace Base {

/// A value of an analytics event. It converts from a number, a flag, an enumerator, a text or an optional of those;
/// an absent one is left out of the event.
struct EventValue {
    /// The text form of a flag or an enumerator, which is sent as it is.
    struct Verbatim {
        std::string text;
    };

    EventValue() = default;
    EventValue(std::nullopt_t) {}
    EventValue(bool flag) : value(Verbatim{ToText(flag)}) {}
    template <std::integral T>
    EventValue(T number) : value(int64_t(number)) {}
    EventValue(float number) : value(number) {}
    EventValue(double number) : value(number) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    template <NamedEnum E>
    EventValue(E enumerator) : value(Verbatim{EnumName(enumerator)}) {}
    template <class T>
    EventValue(const std::optional<T>& maybe) : EventValue(maybe ? EventValue(*maybe) : EventValue()) {}

    bool isAbsent() const { return value.index() == 0; }
    std::string ToString() const;

    std::variant<std::monostate, int64_t, float, double, std::string, Verbatim> value;
};

/// Named values, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace Base
