#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Nrbf {

class Fields;

/// A type that can be saved. It names itself and lists its fields once, for writing and reading alike:
///
///     static constexpr std::string_view recordName = "Health";
///     void Describe(Nrbf::Fields& fields) {
///         fields("id", id);
///         fields("hp", hp);
///     }
///
/// A derived record calls its base's `Describe` first. No record may contain its own type.
template <class T>
concept Record = requires(T& record, Fields& fields) {
    std::string_view(T::recordName);
    record.Describe(fields);
};

/// What the serialiser knows of a record type.
struct RecordInfo {
    std::string_view name;
    std::shared_ptr<void> (*create)();
    void (*describe)(void* record, Fields& fields);
};

template <Record T>
inline constexpr RecordInfo infoOf{
    T::recordName,
    []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); },
};

/// Carries a record's fields to a stream, or from one. Fields are matched by name: one that the stream lacks keeps its
/// value, and one that the record lacks is ignored. Records held by several pointers are still shared when read back.
class Fields {
public:
    virtual void operator()(std::string_view name, bool& value) = 0;
    virtual void operator()(std::string_view name, int32_t& value) = 0;
    virtual void operator()(std::string_view name, int64_t& value) = 0;
    virtual void operator()(std::string_view name, float& value) = 0;
    /// A text that keeps null apart from "".
    virtual void operator()(std::string_view name, std::optional<std::string>& value) = 0;
    /// A text to which null is "".
    virtual void operator()(std::string_view name, std::string& value) = 0;

    template <class T>
        requires std::is_enum_v<T>
    void operator()(std::string_view name, T& value, std::string_view enumName) {
        auto number = static_cast<int32_t>(value);
        VisitEnum(name, number, enumName);
        value = static_cast<T>(number);
    }

    /// A record that may be null.
    template <Record T>
    void operator()(std::string_view name, std::shared_ptr<T>& value) {
        std::shared_ptr<void> erased = value;
        VisitRecord(name, erased, infoOf<T>);
        value = std::static_pointer_cast<T>(erased);
    }

    /// A record that is always there: null leaves it as it is.
    template <Record T>
    void operator()(std::string_view name, T& value) {
        std::shared_ptr<T> borrowed(std::shared_ptr<T>(), &value);
        (*this)(name, borrowed);
        if (borrowed && borrowed.get() != &value) value = *borrowed;
    }

    /// A list of records. Reading gives an empty list for null, and leaves null items out.
    template <Record T>
    void operator()(std::string_view name, std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<void>> erased(list.begin(), list.end());
        if (!VisitList(name, erased, infoOf<T>)) return;
        list.clear();
        for (const auto& item : erased) list.push_back(std::static_pointer_cast<T>(item));
    }

protected:
    ~Fields() = default;

private:
    virtual void VisitEnum(std::string_view name, int32_t& value, std::string_view enumName) = 0;
    virtual void VisitRecord(std::string_view name, std::shared_ptr<void>& record, const RecordInfo& info) = 0;
    /// True when it has replaced the items.
    virtual bool VisitList(std::string_view name, std::vector<std::shared_ptr<void>>& items,
                           const RecordInfo& info) = 0;
};

std::string EncodeRecord(void* root, const RecordInfo& info);
std::shared_ptr<void> DecodeRecord(std::string_view bytes, const RecordInfo& info);

/// The stream of a record and all that it holds.
template <Record T>
std::string Encode(const T& root) {
    // `Describe` serves both directions and so cannot be const; writing leaves every value as it is.
    return EncodeRecord(const_cast<T*>(&root), infoOf<T>);
}

/// Creates only the record types that `T` leads to, whatever the stream names. Throws `FormatError`.
template <Record T>
std::shared_ptr<T> Decode(std::string_view bytes) {
    return std::static_pointer_cast<T>(DecodeRecord(bytes, infoOf<T>));
}

}  // namespace Engine::Nrbf
