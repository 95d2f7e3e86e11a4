/*
 * Keeps one Press for each finger that is down and decides at its release what it was: down
 * records the button and scroll view under it, move ends the tap and drags, slides or pinches, and
 * up hands a surviving tap to sendTap or checks for a flick. UI lookups collect a fresh UiTree
 * from the world each time, so they follow the scene as it is now. Component pointers kept between
 * events travel with a life token, since their objects may be gone by the next one. Positions
 * inside are drawable pixels; distances that decide a gesture are compared in reference units.
 */
#include "engine/ui/TapRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TapHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SlideGroup.h"
#include "engine/ui/UiTree.h"

namespace yuki {

namespace {

// Where to try a rectangle: its centre first, then a grid over it, so a target
// half covered by another one is still found.
std::vector<Vec2> SamplePoints(const Rect& r) {
    std::vector<Vec2> points{r.Center()};
    // With the centre this gives 26 points, all inside a non-empty rectangle and off its edges:
    // for 100 by 50 at the origin, (50, 25), then (10, 5), (30, 5) and so on, row by row.
    for (float fy : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            points.push_back({r.x + r.width * fx, r.y + r.height * fy});
    return points;
}

// The token belongs to the component's object and is taken when the pointer is stored. Once it has
// expired the pointer dangles, so go through here before using a stored one.
template <class T>
T* Alive(T* component, const LifeToken& life) {
    return component && !life.expired() ? component : nullptr;
}

}  // namespace

void TapRouter::SetCamera(ScreenRay ray, WorldToScreen project) {
    _ray = std::move(ray);
    _project = std::move(project);
}

void TapRouter::SetWindowSize(Vec2 windowPixels, Vec2 drawable) {
    _window = drawable;
    // Both sizes count as at least 1, so the ratio is never zero and can be divided by. A window
    // of 800x600 with a drawable of 1600x1200 gives (2, 2), and a pointer at (100, 50) is routed
    // as (200, 100).
    _drawablePerWindowPixel = {std::max(drawable.x, 1.0f) / std::max(windowPixels.x, 1.0f),
                               std::max(drawable.y, 1.0f) / std::max(windowPixels.y, 1.0f)};
}

// Scales the position alone. The width and height of a resize stay in window pixels here, because
// Handle scales those itself; doing it here too would apply the ratio twice.
InputEvent TapRouter::HandleWindowEvent(InputEvent event) {
    event.position = {event.position.x * _drawablePerWindowPixel.x,
                      event.position.y * _drawablePerWindowPixel.y};
    Handle(event);
    return event;
}

Vec2 TapRouter::ReferenceToWindowPixels(Vec2 referencePoint) const {
    Vec2 at = ToWindow(referencePoint);
    return {at.x / _drawablePerWindowPixel.x, at.y / _drawablePerWindowPixel.y};
}

void TapRouter::Handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            down(event.pointerId, event.position);
            break;
        case InputEvent::Type::PointerMove:
            move(event.pointerId, event.position);
            break;
        case InputEvent::Type::PointerUp:
            up(event.pointerId, event.position);
            break;
        case InputEvent::Type::Resize:
            // The window's new size; its drawable keeps the screen's pixels per window pixel.
            _window = {static_cast<float>(event.width) * _drawablePerWindowPixel.x,
                       static_cast<float>(event.height) * _drawablePerWindowPixel.y};
            break;
        case InputEvent::Type::Key:
            if (auto bound = _keys.find(event.key); bound != _keys.end()) tapButtonNamed(bound->second);
            break;
        case InputEvent::Type::Focus:
            // A press held while the window went away is no tap, whenever its release comes.
            if (!event.focused) {
                // Dropping the presses alone would leave their buttons looking held. The later
                // release finds no press and is ignored.
                for (Press& p : _presses) endTap(p);
                _presses.clear();
            }
            break;
        case InputEvent::Type::Quit:
            break;
    }
}

void TapRouter::BindKey(Key key, std::vector<std::string> buttons) { _keys[key] = std::move(buttons); }

void TapRouter::BindFlick(std::string leftward, std::string rightward) {
    _flickLeft = std::move(leftward);
    _flickRight = std::move(rightward);
}

// The order of the names decides, not the drawing order: a later name is tried only when no object
// with an earlier one can be tapped. Objects that share a name are tried in tree order.
bool TapRouter::tapButtonNamed(const std::vector<std::string>& names) {
    UiTree tree = UiTree::Collect(*_world, _window);
    for (const std::string& name : names) {
        for (int i = 0; i < static_cast<int>(tree.nodes().size()); ++i) {
            GameObject& object = *tree.nodes()[i].object;
            if (object.name() != name) continue;
            if (std::optional<Vec2> at = buttonPoint(tree, i)) {
                // Passing the object's own button satisfies sendTap's check that press and release
                // meet the same button.
                sendTap(*at, object.GetComponent<Button>());
                return true;
            }
        }
    }
    return false;
}

bool TapRouter::isFlick(const Press& press, Vec2 at) const {
    if (press.overUi || press.pinched || Time::time() - press.since > flickSeconds) return false;
    Vec2 moved = ToReference(at) - ToReference(press.start);
    // A move of (240, 100) is a flick, as 240 reaches both 200 and 2 * 100; (240, 130) is not, as
    // it would need 260 sideways.
    return std::abs(moved.x) >= flickDistance && std::abs(moved.x) >= 2 * std::abs(moved.y);
}

// Goes through the same path as a finger, so while a real finger is held it counts as the second
// one: a pinch starts and neither press taps.
void TapRouter::TapAt(Vec2 referencePoint) {
    Vec2 at = ToWindow(referencePoint);
    down(kScriptedPointer, at);
    up(kScriptedPointer, at);
}

// The result points into _presses, so adding or erasing a press invalidates it.
TapRouter::Press* TapRouter::find(int id) {
    auto it = std::find_if(_presses.begin(), _presses.end(), [id](const Press& p) { return p.id == id; });
    return it == _presses.end() ? nullptr : &*it;
}

void TapRouter::down(int id, Vec2 at) {
    // A release we never saw (focus lost mid-press) ends the old press without a tap.
    if (Press* stale = find(id)) {
        endTap(*stale);
        _presses.erase(_presses.begin() + (stale - _presses.data()));
    }
    Press press;
    press.id = id;
    press.start = press.last = at;
    press.since = Time::time();
    UiTree tree = UiTree::Collect(*_world, _window);
    if (int hit = tree.Raycast(at); hit >= 0) {
        // Set for any graphic hit, button or not, so a press that began on a plain panel can't
        // become a flick.
        press.overUi = true;
        Button* button = tree.ButtonAt(hit);
        // A button that can't be used now is not remembered, so it isn't clicked even if it
        // becomes usable before the release.
        if (button && tree.Interactable(*button)) {
            press.button = button;
            press.buttonLife = button->gameObject().lifeToken();
            button->SetPressed(true);
            if (GameObject* row = button->gameObject().parent(); row && row->GetComponent<SlideGroup>()) {
                press.slideRow = row;
                press.slideLife = row->lifeToken();
                // The starting button counts as already visited, so the slide clicks nothing until
                // the finger reaches another one.
                press.slid = button;
            }
        }
        if (ScrollRect* scroll = tree.ScrollAt(hit)) {
            press.scroll = scroll;
            press.scrollLife = scroll->gameObject().lifeToken();
            press.scrollScale = tree.nodes()[tree.IndexOf(scroll->gameObject())].scale.y;
        }
    }
    _presses.push_back(press);
    // The new press must be in the list first, since fingerDistance reads the first two entries.
    if (_presses.size() >= 2) startPinch();
}

void TapRouter::startPinch() {
    for (Press& p : _presses) {
        endTap(p);
        // Stays set after the other finger lifts, so the one left behind can't end in a flick.
        p.pinched = true;
        p.scroll = nullptr;
    }
    _pinchDistance = fingerDistance();
}

// Needs at least two presses. Further fingers don't change the result.
float TapRouter::fingerDistance() const { return (_presses[0].last - _presses[1].last).Length(); }

// Leaves the scroll view and slide row in place, as a press that is no tap goes on to drag or
// slide. Calling it again is harmless, because the button is forgotten.
void TapRouter::endTap(Press& press) {
    press.tap = false;
    if (Button* b = Alive(press.button, press.buttonLife)) b->SetPressed(false);
    press.button = nullptr;
}

void TapRouter::move(int id, Vec2 at) {
    Press* press = find(id);
    if (!press) return;
    Vec2 previous = press->last;
    press->last = at;
    if (_presses.size() >= 2) {
        float distance = fingerDistance();
        // Each ratio is relative to the previous move: fingers going from 100 to 150 and then 300
        // pixels apart report 1.5 and 2. A zero distance is skipped, as it gives no usable ratio.
        if (_pinchDistance > 0 && distance > 0 && _pinch) _pinch(distance / _pinchDistance);
        _pinchDistance = distance;
        return;
    }
    // Measured from the start, so slow drift adds up, and moving back doesn't revive the tap.
    if (press->tap && (ToReference(at) - ToReference(press->start)).Length() > tapSlop) endTap(*press);
    if (press->tap) return;
    if (press->slideRow) slide(*press, at);
    // Scrolls by this move's step alone, turned from pixels into layout units: 30 pixels at a
    // scale of 1.5 scroll by 20.
    if (ScrollRect* scroll = Alive(press->scroll, press->scrollLife); scroll && scroll->isActiveAndEnabled())
        scroll->ScrollBy((at.y - previous.y) / press->scrollScale);
}

void TapRouter::slide(Press& press, Vec2 at) {
    if (press.slideLife.expired()) return;
    UiTree tree = UiTree::Collect(*_world, _window);
    int hit = tree.Raycast(at);
    Button* button = hit >= 0 ? tree.ButtonAt(hit) : nullptr;
    // Resting on a button clicks it once. Sliding from A to B and back clicks A again, since only
    // the last one is remembered.
    if (!button || button == press.slid || button->gameObject().parent() != press.slideRow ||
        !tree.Interactable(*button))
        return;
    press.slid = button;
    button->Click();
}

void TapRouter::up(int id, Vec2 at) {
    Press* found = find(id);
    if (!found) return;
    // Copied and erased before anything is clicked, so code run by the click finds this press
    // already gone.
    Press press = *found;
    _presses.erase(_presses.begin() + (found - _presses.data()));
    if (press.tap && Time::time() - press.since > tapSeconds) press.tap = false;
    // Both must be read before endTap, which clears them.
    const Button* pressed = Alive(press.button, press.buttonLife);
    bool tap = press.tap;
    endTap(press);
    if (tap) {
        sendTap(at, pressed);
    } else if (isFlick(press, at)) {
        const std::string& button = ToReference(at).x < ToReference(press.start).x ? _flickLeft : _flickRight;
        if (!button.empty()) tapButtonNamed({button});
    }
}

void TapRouter::sendTap(Vec2 at, const Button* pressed) {
    UiTree tree = UiTree::Collect(*_world, _window);
    if (int hit = tree.Raycast(at); hit >= 0) {
        Button* button = tree.ButtonAt(hit);
        if (button && button == pressed && tree.Interactable(*button)) button->Click();
        // UI under the finger ends the tap even when nothing was clicked, so it never falls
        // through to the world.
        return;
    }
    if (!_ray) return;
    std::optional<Ray> ray = _ray(at);
    if (!ray) return;
    std::optional<RaycastHit> hit = Physics::Raycast(*_world, *ray);
    std::vector<TapHandler*> handlers;
    if (hit) handlers = HandlersFor(hit->collider->gameObject());
    // Also true for an empty list, so hitting nothing counts as a miss. Handlers that don't answer
    // are still called below.
    if (std::none_of(handlers.begin(), handlers.end(), [](const TapHandler* h) { return h->AnswersTap(); }))
        answerMiss(at);
    for (TapHandler* handler : handlers) handler->OnTap();
}

namespace {

// Depth first, an object before its children; an inactive object hides its whole subtree.
MissedTapHandler* FirstMissedTapHandler(const GameObject& object) {
    if (!object.activeSelf()) return nullptr;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<MissedTapHandler*>(c.get()); h && c->enabled()) return h;
    for (const auto& child : object.children())
        if (MissedTapHandler* h = FirstMissedTapHandler(*child)) return h;
    return nullptr;
}

}  // namespace

void TapRouter::answerMiss(Vec2 at) const {
    for (const auto& root : _world->roots())
        if (MissedTapHandler* handler = FirstMissedTapHandler(*root)) {
            handler->OnMissedTap(ToReference(at));
            return;
        }
}

std::vector<TapHandler*> TapRouter::HandlersFor(const GameObject& object) {
    std::vector<TapHandler*> handlers;
    // Stops at the nearest object with an enabled handler. One whose handlers are all disabled is
    // passed over in favour of its parent.
    for (const GameObject* o = &object; o && handlers.empty(); o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<TapHandler*>(c.get()); h && c->enabled()) handlers.push_back(h);
    return handlers;
}

std::vector<TapTarget> TapRouter::Targets() const {
    UiTree tree = UiTree::Collect(*_world, _window);
    std::vector<TapTarget> targets;
    for (int i = 0; i < static_cast<int>(tree.nodes().size()); ++i) {
        GameObject& object = *tree.nodes()[i].object;
        if (std::optional<Vec2> at = buttonPoint(tree, i))
            targets.push_back({TapTarget::Kind::Button, ObjectPath(object), ToReference(*at), &object});
    }
    if (!_ray || !_project) return targets;
    for (Collider* collider : Physics::LiveColliders(*_world)) {
        if (HandlersFor(collider->gameObject()).empty()) continue;
        if (std::optional<Vec2> at = colliderPoint(tree, *collider))
            targets.push_back({TapTarget::Kind::Collider, ObjectPath(collider->gameObject()),
                               ToReference(*at), &collider->gameObject()});
    }
    return targets;
}

std::optional<Vec2> TapRouter::buttonPoint(const UiTree& tree, int node) const {
    const UiNode& n = tree.nodes()[node];
    auto* button = n.object->GetComponent<Button>();
    if (!button || !tree.Interactable(*button)) return std::nullopt;
    // Only the part inside the clip is sampled. A hit on another graphic counts too if it leads to
    // the same button.
    for (Vec2 p : SamplePoints(Rect::Intersection(n.rect, n.clip)))
        if (int hit = tree.Raycast(p); hit >= 0 && tree.ButtonAt(hit) == button) return p;
    return std::nullopt;
}

std::optional<Vec2> TapRouter::colliderPoint(const UiTree& tree, const Collider& collider) const {
    Aabb b = collider.worldBounds();
    std::optional<Vec2> centre = _project(b.Center());
    // Starts inside out so that projected corners pull it into shape. If none projects, the
    // intersection has no width and sits on the window's far edge, where Contains rejects every
    // sample.
    float left = _window.x, top = _window.y, right = 0, bottom = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick max or min per axis: 5 is max x, min y, max z.
        Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
               corner & 4 ? b.max.z : b.min.z};
        if (std::optional<Vec2> s = _project(p)) {
            left = std::min(left, s->x);
            top = std::min(top, s->y);
            right = std::max(right, s->x);
            bottom = std::max(bottom, s->y);
        }
    }
    Rect window{0, 0, _window.x, _window.y};
    std::vector<Vec2> points =
        SamplePoints(Rect::Intersection(window, {left, top, right - left, bottom - top}));
    if (centre) points.insert(points.begin(), *centre);
    for (Vec2 p : points)
        if (window.Contains(p) && reachesCollider(tree, p, collider)) return p;
    return std::nullopt;
}

// Follows sendTap's order, UI first and then the nearest collider, so a point accepted here is one
// where a tap hits this collider. Needs _ray set, which Targets checks.
bool TapRouter::reachesCollider(const UiTree& tree, Vec2 at, const Collider& collider) const {
    if (tree.Raycast(at) >= 0) return false;
    std::optional<Ray> ray = _ray(at);
    if (!ray) return false;
    std::optional<RaycastHit> hit = Physics::Raycast(*_world, *ray);
    return hit && hit->collider == &collider;
}

}  // namespace yuki
