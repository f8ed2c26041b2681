#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/InputError.h"

namespace Engine::Window {
namespace {

SDL_Window* window = nullptr;
constexpr Vec2 LeastSize{320.f, 180.f};  ///< pixels

[[noreturn]] void Fail(std::string_view what) {
    throw InputError(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

void Create(const char* title, SDL_Rect place, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* created = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
    if (!created) Fail("Cannot open a window for OpenGL ES 3.0");
    if (!SDL_GL_CreateContext(created)) Fail("Cannot make an OpenGL ES 3.0 context");
    window = created;
}

/// Where there is no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 Measure(void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    if (window) query(window, &width, &height);
    return {float(width), float(height)};
}

/// The title bar and borders that a window manager adds outside the window's size: x and y are the left and top edges,
/// w and h the frame's whole width and height. A manager tells them a moment after the window is shown, and where there
/// is none they stay nothing, so this waits a little for them.
SDL_Rect Frame() {
    constexpr int Tries = 25;
    constexpr Uint32 Pause = 10;  ///< milliseconds
    int top = 0, left = 0, bottom = 0, right = 0;
    for (int i = 0; i < Tries && top + left + bottom + right == 0; ++i) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
        if (top + left + bottom + right == 0) SDL_Delay(Pause);
    }
    return {left, top, left + right, top + bottom};
}

/// `size` in the middle of the display's usable area, its frame included.
SDL_Rect Centred(Vec2 size, const SDL_Rect& usable, const SDL_Rect& frame) {
    return {usable.x + frame.x + (usable.w - frame.w - int(size.x)) / 2,
            usable.y + frame.y + (usable.h - frame.h - int(size.y)) / 2, int(size.x), int(size.y)};
}

SDL_Rect Fitted(Vec2 wanted, const SDL_Rect& usable, const SDL_Rect& frame) {
    const Vec2 size = FittedSize(wanted, {float(usable.w - frame.w), float(usable.h - frame.h)});
    return Centred(size, usable, frame);
}

}  // namespace

void Open(const std::string& title, int width, int height, Sizing sizing) {
    StartVideo();
    if (FellBackOnNoDisplay()) throw InputError("There is no display to open a window on.");
    const Vec2 wanted{float(width), float(height)};
    SDL_Rect usable{};
    const bool fit = sizing == Sizing::WithinDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    const SDL_Rect place =
        fit ? Fitted(wanted, usable, {}) : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    Create(title.c_str(), place, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, int(LeastSize.x), int(LeastSize.y));
    if (!fit) return;
    // Only the shown window knows its frame; a title bar would push the bottom of the picture off the display.
    const SDL_Rect frame = Frame();
    if (frame.w == 0 && frame.h == 0) return;
    const SDL_Rect framed = Fitted(wanted, usable, frame);
    SDL_SetWindowSize(window, framed.w, framed.h);
    SDL_SetWindowPosition(window, framed.x, framed.y);
}

Vec2 FittedSize(Vec2 wanted, Vec2 room) {
    room = glm::floor(glm::min(room, wanted));
    // The side that runs out first is taken whole, so that no rounding leaves it a pixel short.
    const Vec2 size = room.x * wanted.y <= room.y * wanted.x ? Vec2{room.x, std::floor(room.x * wanted.y / wanted.x)}
                                                             : Vec2{std::floor(room.y * wanted.x / wanted.y), room.y};
    return size.x < LeastSize.x || size.y < LeastSize.y ? LeastSize : size;
}

void OpenHidden() {
    if (window) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    Create("", {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16}, SDL_WINDOW_HIDDEN);
}

bool isOpen() {
    return window != nullptr;
}

Vec2 pixelSize() {
    return Measure(SDL_GL_GetDrawableSize);
}

Vec2 pointSize() {
    return Measure(SDL_GetWindowSize);
}

bool SetVerticalSync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine::Window
