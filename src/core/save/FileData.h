#pragma once

#include <exception>
#include <functional>

#include "core/Prelude.h"
#include "engine/storage/nrbf/Records.h"

namespace Base {

/// The one door to the game's own files: one record graph in each "<name>.gd" of the data folder. Errors are logged and
/// never reach the caller.
class FileData {
public:
    using ErrorCallback = std::function<void(const std::exception& error)>;

    template <Nrbf::Record T>
    static void Save(std::string_view fileName, const T& data, const ErrorCallback& error = {}, bool debugLog = false) {
        Write(fileName, Nrbf::Encode(data), error, debugLog);
    }

    /// Null when there is no such file or it cannot be read. An unreadable file is kept as a damaged copy
    /// beside it, "<name>.gd.bad" the first.
    template <Nrbf::Record T>
    static std::shared_ptr<T> Load(std::string_view fileName, bool debugLog = false) {
        return std::static_pointer_cast<T>(Read(fileName, Nrbf::infoOf<T>, debugLog));
    }

    static void Delete(std::string_view fileName);

private:
    static void Write(std::string_view fileName, std::string_view bytes, const ErrorCallback& error, bool debugLog);
    static std::shared_ptr<void> Read(std::string_view fileName, const Nrbf::RecordInfo& root, bool debugLog);
};

}  // namespace Base
