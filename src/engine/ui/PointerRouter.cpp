/*
 * Follows each pointer that is down through an entry in `touches`, from Press to Release. Press
 * climbs from the graphic that was hit to find the objects for press, drag and contact; the first
 * two then stay fixed, while Move looks the contact up anew at each position. Send passes every
 * call to the live handlers on the chosen object. Events are worked through in their order, and
 * the hovered object and the wheel come after them.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/host/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

std::vector<Ref<EventSystem>>& LiveEventSystems() {
    static auto& systems = *new std::vector<Ref<EventSystem>>;
    return systems;
}

float DragThresholdInPixels() {
    const auto& systems = EventSystem::all();
    return App::screenSize.y * (systems.empty() ? EventSystem::DefaultDragThreshold : systems.front()->dragThreshold);
}

Ref<SceneObject> ObjectAt(Vec2 pixel) {
    const Graphic* graphic = GraphicAt(pixel);
    return graphic ? &graphic->object() : nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        // The handler interfaces are not components themselves, so the state is asked through a
        // cast. It is asked just before each call, because an earlier handler may have disabled a
        // later one.
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->activeAndEnabled())
            CallSafely([&] { (handler.get()->*method)(argument); }, component.get());
    }
}

}  // namespace

const std::vector<Ref<EventSystem>>& EventSystem::all() {
    return LiveEventSystems();
}
void EventSystem::OnEnable() {
    LiveEventSystems().push_back(this);
}
void EventSystem::OnDisable() {
    std::erase(LiveEventSystems(), Ref(this));
}

PointerRouter& PointerRouter::Get() {
    static auto& router = *new PointerRouter;
    return router;
}

void PointerRouter::Update() {
    std::optional<Vec2> mouse;
    for (const PointerEvent& event : Input::pointerEvents()) {
        if (event.pointer == PointerEvent::Mouse) mouse = event.position;
        if (event.phase == PointerEvent::Phase::Down) {
            Press(event.pointer, event.position);
        } else if (event.phase == PointerEvent::Phase::Up) {
            Release(event.pointer, event.position);
        } else if (const auto touch = touches.find(event.pointer); touch != touches.end()) {
            Move(touch->second, event.position);
        }
    }
    // Without a mouse event in this frame, the last answer stands.
    if (mouse) underMouse = FindHandler<PressHandler>(ObjectAt(*mouse));
    if (Input::scroll() != 0.f)
        Send(FindHandler<WheelHandler>(ObjectAt(Input::pointerPosition())), &WheelHandler::OnWheel, Input::scroll());
}

void PointerRouter::Press(int id, Vec2 position) {
    // The window may have missed the last release.
    if (const auto stale = touches.find(id); stale != touches.end()) {
        stale->second.dragging = true;
        Release(id, stale->second.pointer.position);
    }

    const Ref<SceneObject> hit = ObjectAt(position);
    Touch& touch = touches[id] = {.pointer = {.id = id, .position = position, .pressPosition = position},
                                  .pressed = FindHandler<PressHandler>(hit),
                                  .dragged = FindHandler<DragHandler>(hit)};
    onAnyPress.Raise(hit);
    SetContact(touch, FindHandler<ContactHandler>(hit));
    Send(touch.pressed, &PressHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    if (position == touch.pointer.position) return;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    touch.pointer.delta = position - std::exchange(touch.pointer.position, position);
    SetContact(touch, FindHandler<ContactHandler>(ObjectAt(position)));

    // Measured from the press and not from the last event, so slow movement adds up. With the
    // default threshold and a window 1000 pixels high, a drag begins beyond 12 pixels, and OnDrag
    // follows OnDragBegin at once.
    if (!touch.dragging && touch.dragged && Distance(position, touch.pointer.pressPosition) > DragThresholdInPixels()) {
        touch.dragging = true;
        Send(touch.dragged, &DragHandler::OnDragBegin, touch.pointer);
    }
    if (touch.dragging) Send(touch.dragged, &DragHandler::OnDrag, touch.pointer);
}

void PointerRouter::Release(int id, Vec2 position) {
    // Taken out of the map before any handler runs; the extracted node keeps the touch alive until
    // the end. A release without a known press is ignored.
    auto entry = touches.extract(id);
    if (!entry) return;
    Touch& touch = entry.mapped();
    // Brings contact and drag up to the final position, so even a single jump before the release
    // can still begin a drag.
    Move(touch, position);

    const bool draggedAway = touch.dragging && touch.dragged != touch.pressed;
    // Settled before OnPointerUp, whose handlers may hide or move what lies under the pointer. A
    // button dragged by a list around it gets no click, but an object that handles both press and
    // drag still can.
    const bool clicks = !draggedAway && FindHandler<PressHandler>(ObjectAt(position)) == touch.pressed;
    Send(touch.pressed, &PressHandler::OnPointerUp, touch.pointer);
    if (clicks) Send(touch.pressed, &PressHandler::OnPointerClick, touch.pointer);
    if (touch.dragging) Send(touch.dragged, &DragHandler::OnDragEnd, touch.pointer);
    SetContact(touch, {});
}

void PointerRouter::SetContact(Touch& touch, Ref<SceneObject> contact) {
    if (contact == touch.contact) return;
    // The new contact is stored before the handlers are called. Moving between graphics that lead
    // to the same contact object sends nothing, as the check above returns.
    Send(std::exchange(touch.contact, contact), &ContactHandler::OnPointerExit, touch.pointer);
    Send(contact, &ContactHandler::OnPointerEnter, touch.pointer);
}

}  // namespace Engine
