/*
 * Reads the command line in two steps: `Parse` checks the options and stores them, and `Apply`
 * hands them to `App`. Between the two the caller can act on `help` and set the identifier, which
 * the default data folder is named after. When an option is repeated, the last one counts.
 */
#include "engine/host/HostOptions.h"

#include <cstdlib>

#include "engine/base/InputError.h"
#include "engine/base/Strings.h"
#include "engine/host/App.h"

namespace Engine {
namespace {

constexpr int SmallestSide = 200;  ///< pixels
constexpr int LargestSide = 8192;

// An empty `XDG_DATA_HOME` counts as unset. With no `HOME` either, the folder lies under the
// current directory.
std::filesystem::path UserDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

std::pair<int, int> ReadSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // Text that is not a number becomes 0 and so fails the range check below. For "1280" the front
    // and the back are the same word, and only the count of sides rejects it.
    const long long width = ParseInteger(sides.front()).value_or(0), height = ParseInteger(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
        throw InputError(fmt::format("--size {}: expected WxH, each from {} to {}", text, SmallestSide, LargestSide));
    // Narrowing to `int` loses nothing, as both sides have passed the range check as `long long`.
    return {width, height};
}

}  // namespace

const char* const HostOptions::Usage = R"(  --device desktop  keyboard and mouse (the default)
  --device phone    on-screen controls under touch or the mouse; the arrow keys stand in for tilt
  --data-dir DIR    where the saved game and the preferences go
  --size WxH        the window's size (default: as large as fits the screen, up to 1280x720)
  --services FILE   JSON that sets how the stand-ins for outside services answer
  --help            this text
)";

void HostOptions::Parse(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Steps `i` on to the word after the option, so that the loop does not read it as an
        // option itself. Each call consumes a word, so a branch calls it just once.
        const auto value = [&]() -> const std::string& {
            if (++i == arguments.size()) throw InputError(option + ": a value is missing");
            return arguments[i];
        };
        if (option == "--device") {
            const std::string& device = value();
            if (device != "desktop" && device != "phone")
                throw InputError("--device " + device + ": expected desktop or phone");
            phone = device == "phone";
        } else if (option == "--data-dir") {
            dataFolder = value();
        } else if (option == "--services") {
            servicesFile = value();
        } else if (option == "--size") {
            std::tie(width, height) = ReadSize(value());
            sizeGiven = true;
        } else if (option == "--help") {
            help = true;
        } else {
            throw InputError(option + ": unknown option (try --help)");
        }
    }
}

void HostOptions::Apply() const {
    // Posing as Android makes `App::isMobile` true, which also turns the left and right arrow keys
    // into tilt.
    App::operatingSystem = phone ? App::OperatingSystem::Android : App::OperatingSystem::Linux;
    App::screenSize = {width, height};
    // Assets are looked for beside the executable, found through Linux's link to it, so the
    // directory the game is started from does not matter.
    App::assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    // Only the default gets the identifier added; a folder given with `--data-dir` is used as it
    // stands.
    App::dataFolder = dataFolder.empty() ? UserDataFolder() / App::identifier : dataFolder;
}

}  // namespace Engine
