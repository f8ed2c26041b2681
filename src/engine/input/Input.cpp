/*
 * Keeps two copies of the input state, so that what the game reads stays the same for a whole
 * frame. The feeding functions write to `incoming`, the reading ones look at `current`, and
 * `BeginFrame` copies the first over the second. There is no lock, so these must not run at the
 * same time on different threads.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <set>
#include <utility>

namespace Engine::Input {
namespace {

using KeySet = std::bitset<size_t(Key::Count)>;

struct State {
    // What lasts
    KeySet down;
    std::set<int> pointersDown;
    Vec2 pointerPosition;
    std::optional<Vec3> acceleration;
    // What happened within one frame
    KeySet pressed;
    std::vector<PointerEvent> pointerEvents;
    float scroll = 0.f;
    std::string text;
};

State current;
State incoming;

}  // namespace

bool IsDown(Key key) {
    return current.down.test(size_t(key));
}
bool WasPressed(Key key) {
    return current.pressed.test(size_t(key));
}

const std::vector<PointerEvent>& pointerEvents() {
    return current.pointerEvents;
}
bool anyPointerDown() {
    return !current.pointersDown.empty();
}
Vec2 pointerPosition() {
    return current.pointerPosition;
}
float scroll() {
    return current.scroll;
}
const std::string& typedText() {
    return current.text;
}
std::optional<Vec3> acceleration() {
    return current.acceleration;
}

void FeedKey(Key key, bool down) {
    const auto index = size_t(key);
    // A repeat for a held key changes nothing and so makes no second press. `Key::None` is never
    // set, so it always reads as up.
    if (key == Key::None || index >= incoming.down.size() || incoming.down[index] == down) return;
    incoming.down[index] = down;
    if (down) incoming.pressed.set(index);
}

void FeedPointer(PointerEvent event) {
    if (event.phase == PointerEvent::Phase::Down) incoming.pointersDown.insert(event.pointer);
    if (event.phase == PointerEvent::Phase::Up) incoming.pointersDown.erase(event.pointer);
    incoming.pointerPosition = event.position;
    incoming.pointerEvents.push_back(event);
}

void FeedScroll(float notches) {
    incoming.scroll += notches;
}
void FeedText(std::string_view text) {
    incoming.text += text;
}
void FeedAcceleration(Vec3 value) {
    incoming.acceleration = value;
}

void BeginFrame() {
    // This copies rather than moves, because the keys and pointers that are down must carry over
    // into the next frame.
    current = incoming;
    incoming.pressed.reset();
    incoming.pointerEvents.clear();
    incoming.scroll = 0.f;
    incoming.text.clear();
}

}  // namespace Engine::Input
