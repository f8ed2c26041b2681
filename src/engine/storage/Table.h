#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"

namespace Engine {

/// A place in a JSON table that a designer edits. Whatever is missing or of the wrong type throws an `InputError` that
/// names the file and the entry:
///
///     assets/catalogues/bikes.json: items[2] "drifter".price: expected a whole number
///
/// Values are read as `bool`, `int`, `float`, `std::string`, `Vec2` and `Vec3` ([x, y, z]), `Color` ("#RRGGBB" or
/// "#RRGGBBAA"), `Curve` ([[time, value], ...], joined by straight lines), a named enumeration, or a `std::vector` of
/// any of these. Comments are allowed in the file.
class Table {
public:
    /// `path` is relative to the asset folder, or absolute.
    static Table Load(const std::filesystem::path& path);
    /// `fileName` is for error messages.
    static Table Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    /// A member that must be there.
    Table operator[](std::string_view key) const;
    /// The elements of a list.
    std::vector<Table> Rows() const;
    /// The names of an object's members, in the file's order.
    std::vector<std::string> Keys() const;

    template <class T>
    T As() const {
        T value{};
        Convert(value);
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// Overwrites `value` if the member is there.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (Has(key)) value = Get<T>(key);
    }

    /// Fails on a member, anywhere below here, that nothing has looked up: it is most likely misspelt. Call it last.
    void RejectUnread() const;

    /// Reports a fault of this entry.
    [[noreturn]] void Fail(std::string_view problem) const;
    void Check(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

private:
    struct Document;

    Table(std::shared_ptr<Document> document, const nlohmann::ordered_json& node, std::string place);

    void Convert(bool& value) const;
    void Convert(int& value) const;
    void Convert(float& value) const;
    void Convert(std::string& value) const;
    void Convert(Vec2& value) const;
    void Convert(Vec3& value) const;
    void Convert(Color& value) const;
    void Convert(Curve& value) const;

    template <NamedEnum E>
    void Convert(E& value) const {
        const auto parsed = ParseEnum<E>(As<std::string>());
        if (!parsed) Fail(fmt::format("expected one of {}", fmt::join(EnumTableOf(E{}).names, ", ")));
        value = *parsed;
    }

    template <class T>
    void Convert(std::vector<T>& values) const {
        for (const Table& row : Rows()) values.push_back(row.As<T>());
    }

    std::shared_ptr<Document> document;
    const nlohmann::ordered_json* node;
    std::string place;
};

}  // namespace Engine
