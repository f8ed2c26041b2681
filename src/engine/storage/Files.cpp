#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/InputError.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// An open file, closed on every way out.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int code) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code)));
}

/// Returns 0 once the content is on the disk, else the system's error code.
int WriteThrough(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return errno;
    while (!content.empty()) {
        const ssize_t written = ::write(file.number, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return ::fdatasync(file.number) == 0 ? 0 : errno;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path, errno);
    }
    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(file.number, block.data(), block.size())) {
        if (count > 0) {
            content.append(block.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", path, errno);
        }
    }
    return content;
}

std::string ReadInput(const fs::path& path) {
    try {
        if (auto content = Read(path)) return std::move(*content);
    } catch (const FileError& error) {
        throw InputError(error.what());
    }
    throw InputError(fmt::format("{}: no such file", path.string()));
}

void Write(const fs::path& path, std::string_view content) {
    std::error_code ignored;  // A folder that cannot be made shows up below, as a file that cannot be opened.
    fs::create_directories(path.parent_path(), ignored);

    const fs::path temporary = fs::path(path) += ".tmp";
    int code = WriteThrough(temporary, content);
    if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
    if (code == 0) return;

    ::unlink(temporary.c_str());
    Fail("write", path, code);
}

void KeepAside(const fs::path& path) {
    std::error_code ignored;  // Where renaming fails, so will the write that we guard against.
    fs::rename(path, fs::path(path) += ".bad", ignored);
}

}  // namespace Engine::Files
