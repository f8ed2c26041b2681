/*
 * Turns a file name into a path in the data folder and writes, reads or deletes the bytes there.
 * The templates in the header encode before Write and cast what Read returns, so the record
 * description given to Read must be that of the cast's type.
 */
#include "core/save/FileData.h"

#include "engine/host/App.h"
#include "engine/storage/Files.h"

namespace Base {
namespace {

std::filesystem::path PathOf(std::string_view fileName) {
    return App::dataFolder / fmt::format("{}.gd", fileName);
}

std::string TimeStamp() {
    const auto now = WallClock::now();
    return fmt::format(" {}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

void FileData::Write(std::string_view fileName, std::string_view bytes, const ErrorCallback& error, bool debugLog) {
    const auto path = PathOf(fileName);
    try {
        // Checked before the write, after which the file would exist in any case. So the time is
        // logged only when an earlier save is replaced.
        const std::string time = debugLog && std::filesystem::exists(path) ? TimeStamp() : "";
        Files::Write(path, bytes);
        if (debugLog) Log::Info("[FileData] Save Done: {}{}\n{}", fileName, time, path.string());
    } catch (const std::exception& failure) {
        Log::Error("[FileData] {}", failure.what());
        // The exception lives only until this handler ends, so the callback must not keep a
        // reference to it.
        if (error) error(failure);
    }
}

std::shared_ptr<void> FileData::Read(std::string_view fileName, const Nrbf::RecordInfo& root, bool debugLog) {
    const auto path = PathOf(fileName);
    try {
        const auto bytes = Files::Read(path);
        if (!bytes) {
            if (debugLog) Log::Warning("[LoadData] Error {} NOT found", fileName);
            return nullptr;
        }
        auto record = Nrbf::DecodeRecord(*bytes, root);
        if (debugLog) Log::Info("[LoadData] Done: {}", fileName);
        return record;
    } catch (const std::exception& failure) {
        // The damaged file is set aside before null is returned, since a caller that then starts
        // afresh would save over the same path.
        const auto kept = Files::KeepAside(path);
        Log::Error("[LoadData] {} is unreadable: {}; {}", path.string(), failure.what(), Files::KeptAsideNote(kept));
        return nullptr;
    }
}

void FileData::Delete(std::string_view fileName) {
    const auto path = PathOf(fileName);
    std::error_code failure;
    // With an error code, `remove` reports failure without throwing, and a file that does not
    // exist is no error.
    std::filesystem::remove(path, failure);
    if (failure) Log::Error("[FileData] Cannot delete {}: {}", path.string(), failure.message());
}

}  // namespace Base
