/*
 * Drains SDL's event queue and turns what it finds into calls on `Input`, `Keyboard` and `App`.
 * Mouse and touch both become pointer events in pixels, counted from the lower left corner. Two
 * things are remembered between events: which finger holds which pointer, and whether the window
 * is minimised.
 */
#include "engine/host/EventPump.h"

#include <SDL.h>

#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "engine/host/Window.h"

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;

constexpr int64_t NoFinger = -1;

/// From a share of the window, counted from its top left corner.
Vec2 ToPixels(Vec2 share) {
    // SDL counts y downward and the game upward: a touch at (0.25, 0.25) of a 1280x720 screen
    // becomes (320, 540).
    return Vec2{share.x, 1.f - share.y} * App::screenSize;
}

/// The system also reports each touch as a mouse, which would press everything twice.
void FeedMouse(uint32_t device, Phase phase, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;
    // Mouse positions come in window points, which may be fewer than the pixels on a dense
    // display, so they are first made a share of the window.
    Input::FeedPointer({PointerEvent::Mouse, phase, ToPixels(Vec2{x, y} / Window::pointSize())});
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const Key key = Key(event.keysym.scancode);
    const bool down = event.state == SDL_PRESSED;
    // SDL sends no text event for Backspace, so it is fed as a character here, on key repeats too.
    // The key's state changes only on the real press and release.
    if (down && key == Key::Backspace) Input::FeedText("\b");
    if (!event.repeat) Keyboard::Set(key, down);
}

/// The sensor reports the force that holds the device up, along its upright axes; the game lies on its long side.
void FeedSensor(const SDL_SensorEvent& event) {
    // Resting on its long side, with 1 g on the sensor's first axis, the device gives (0, -1, 0):
    // the force is turned round into the pull of gravity.
    Input::FeedAcceleration(Vec3{event.data[1], -event.data[0], -event.data[2]} / SDL_STANDARD_GRAVITY);
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
}

}  // namespace

EventPump::EventPump() {
    if (App::isMobile()) OpenAccelerometer();
}

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_MOUSEWHEEL: return Input::FeedScroll(event.wheel.preciseY);
        case SDL_MOUSEMOTION: return FeedMouse(event.motion.which, Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return FeedMouse(event.button.which, event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                             event.button.x, event.button.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_SENSORUPDATE: return FeedSensor(event.sensor);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                SetBackground(false);
            return;
        default: return;
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
    // A press takes the first free slot, while a move or lift looks for the slot that holds its
    // finger. With fingers 7 and 9 in slots 0 and 1, lifting 7 frees slot 0 for the next touch,
    // and 9 stays pointer 1.
    auto finger = std::ranges::find(fingers, phase == Phase::Down ? NoFinger : touch.fingerId);
    if (finger == fingers.end()) {
        // A finger whose press was not seen has no pointer to move or lift.
        if (phase != Phase::Down) return;
        // Slots are emptied but never erased, since the index is the pointer's number and must not
        // shift under a finger still down.
        finger = fingers.insert(fingers.end(), NoFinger);
    }
    *finger = phase == Phase::Up ? NoFinger : touch.fingerId;
    Input::FeedPointer({int(finger - fingers.begin()), phase, ToPixels({touch.x, touch.y})});
}

void EventPump::SetBackground(bool value) {
    // Restored and shown may both arrive for one return, so only a change is passed on.
    if (std::exchange(background, value) != value) App::NotifyPause(value);
}

}  // namespace Engine
