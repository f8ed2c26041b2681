#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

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

/// Damaged copy `number` of the file named `name`: "<name>.bad" is the first, then "<name>.bad.1" and so on.
std::string CopyName(std::string_view name, unsigned number) {
    return number == 0 ? fmt::format("{}.bad", name) : fmt::format("{}.bad.{}", name, number);
}

/// Which damaged copy of the file named `name` the file named `found` is, if it is one.
std::optional<unsigned> CopyNumber(std::string_view found, std::string_view name) {
    const std::string first = CopyName(name, 0);
    if (found == first) return 0;
    if (!found.starts_with(first + ".")) return std::nullopt;
    const std::string_view digits = found.substr(first.size() + 1);
    unsigned number = 0;
    const bool isNumber = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    // Only a name that we give: no sign, no leading zero, nothing after the digits.
    if (!isNumber || found != CopyName(name, number)) return std::nullopt;
    return number;
}

/// The numbers of the damaged copies of `path` that are there, oldest first.
std::vector<unsigned> CopyNumbers(const fs::path& path) {
    const std::string name = path.filename().string();
    std::vector<unsigned> numbers;
    std::error_code failure;  // An unlistable folder lists no copies, and `KeepAside` then overwrites none.
    for (fs::directory_iterator entry(path.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (const auto number = CopyNumber(entry->path().filename().string(), name)) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

/// How many of the copies listed, oldest first, are the game's own. Numbers that run on unbroken up to the largest have
/// no number after them, so the game never gave them: they were put there, and are neither followed nor dropped.
size_t OwnCopies(const std::vector<unsigned>& numbers) {
    size_t own = numbers.size();
    for (unsigned top = std::numeric_limits<unsigned>::max(); own > 0 && numbers[own - 1] == top; --top) --own;
    return own;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path, size_t largest) {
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
            if (content.size() > largest) Fail("read", path, EFBIG);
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

fs::path KeepAside(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::vector<unsigned> numbers = CopyNumbers(path);
    const size_t own = OwnCopies(numbers);
    // One past the newest of the game's own, which is free: it lies below the numbers run up to the largest.
    const fs::path copy = path.parent_path() / CopyName(name, own == 0 ? 0 : numbers[own - 1] + 1);
    std::error_code failure;  // Where renaming fails, so will the write that we guard against.
    if (fs::exists(copy, failure)) return {};
    fs::rename(path, copy, failure);
    if (failure) return {};
    // The new copy is one more than those listed.
    for (size_t oldest = 0; own + 1 - oldest > KeptDamagedCopies; ++oldest) {
        fs::remove(path.parent_path() / CopyName(name, numbers[oldest]), failure);
    }
    return copy;
}

std::string KeptAsideNote(const fs::path& copy) {
    return copy.empty() ? "it could not be set aside" : fmt::format("kept as {}", copy.filename().string());
}

}  // namespace Engine::Files
