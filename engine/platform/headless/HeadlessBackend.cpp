/*
 * Collects pointer calls as events and hands them over in one batch at the next BeginFrame, in the
 * order they were made, while game time moves on by a fixed step.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include "engine/platform/Application.h"

namespace yuki {

HeadlessBackend::HeadlessBackend(int width, int height) : _width(width), _height(height) {
    Screen::SetWindowSize(width, height);
}

double HeadlessBackend::BeginFrame(std::vector<InputEvent>& events) {
    events.insert(events.end(), _queued.begin(), _queued.end());
    // Emptied once copied, so no event is delivered twice; events the caller already held stay in
    // front.
    _queued.clear();
    return kFrameSeconds;
}

void HeadlessBackend::pointer(InputEvent::Type type, Vec2 at, int pointerId) {
    _queued.push_back(InputEvent::Pointer(type, at, pointerId));
}

void HeadlessBackend::Press(Vec2 at, int pointerId) { pointer(InputEvent::Type::PointerDown, at, pointerId); }
void HeadlessBackend::Move(Vec2 to, int pointerId) { pointer(InputEvent::Type::PointerMove, to, pointerId); }
void HeadlessBackend::Release(Vec2 at, int pointerId) { pointer(InputEvent::Type::PointerUp, at, pointerId); }

}  // namespace yuki
