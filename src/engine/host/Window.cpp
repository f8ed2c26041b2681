#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/InputError.h"

namespace Engine::Window {
namespace {

SDL_Window* window = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw InputError(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

void Create(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           flags | SDL_WINDOW_OPENGL);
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

}  // namespace

void Open(const std::string& title, int width, int height) {
    StartVideo();
    if (FellBackOnNoDisplay()) throw InputError("There is no display to open a window on.");
    Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 320, 180);
}

void OpenHidden() {
    if (window) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    Create("", 16, 16, SDL_WINDOW_HIDDEN);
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
