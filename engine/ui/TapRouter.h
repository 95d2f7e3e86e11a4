#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Ray.h"
#include "engine/ui/Canvas.h"

namespace yuki {

class Button;
class Collider;
class TapHandler;
class ScrollRect;
class UiTree;
class World;

// Implemented by a component that answers a tap which reached nothing: no UI under the finger, and in
// the world no collider with a tap handler that answers it. The first active one in the world is told where
// it fell, so that no tap goes unanswered.
class MissedTapHandler {
  public:
    virtual ~MissedTapHandler() = default;
    virtual void OnMissedTap(Vec2 referencePoint) = 0;
};

// Something a tap can reach now, and where to tap it.
struct TapTarget {
    enum class Kind { Button, Collider };
    Kind kind = Kind::Button;
    std::string path;  // scene path of the button's or the collider's object
    Vec2 point;        // reference canvas units
    GameObject* object = nullptr;
};

// Turns pointer events into taps, drags and pinches. A tap goes to the topmost
// raycast-target UI graphic under it: its button answers if interactable, and
// any graphic (a guard, a fader) stops the tap there. A tap on no UI becomes a
// ray into the world; the nearest live collider's object (or the nearest
// object above it with one) has its enabled TapHandler components called.
// A press that moves farther than tapSlop, lasts longer than tapSeconds or
// gets a second finger is no tap; its movement drags the scroll view under
// the press, if any.
//
// Keys and flicks may stand for buttons, named by their objects' names: each
// acts as a tap on the first of its buttons that a tap could reach now, so
// neither can do anything a tap could not.
class TapRouter {
  public:
    using ScreenRay = std::function<std::optional<Ray>(Vec2 windowPoint)>;
    // A world point to window pixels; nullopt when it is behind the camera.
    using WorldToScreen = std::function<std::optional<Vec2>(Vec3 world)>;
    using PinchListener = std::function<void(float scaleDelta)>;

    static constexpr int kScriptedPointer = 1000;

    float tapSlop = 24;  // reference canvas units
    double tapSeconds = 1.5;
    // A flick: one finger pressed on no UI (the 3D view), released at least
    // flickDistance to the side of where it went down, twice as far sideways
    // as up or down, within flickSeconds.
    float flickDistance = 200;  // reference canvas units
    double flickSeconds = 0.6;
    Vec2 referenceSize = Canvas::kReferenceSize;

    explicit TapRouter(World& world) : _world(&world) {}

    // The size the UI is laid out in, in the drawable's pixels. A host whose pointer events come in a
    // window's pixels, of which a high-DPI screen has fewer, gives both sizes and hands its events to
    // HandleWindowEvent.
    void SetWindowSize(Vec2 window) { SetWindowSize(window, window); }
    void SetWindowSize(Vec2 windowPixels, Vec2 drawable);
    Vec2 windowSize() const { return _window; }
    void SetCamera(ScreenRay ray, WorldToScreen project);
    // Called with the ratio of the fingers' distance to their distance at the previous move.
    void SetPinchListener(PinchListener listener) { _pinch = std::move(listener); }

    // Buttons by object name, tried in order.
    void BindKey(Key key, std::vector<std::string> buttons);
    // The buttons a flick towards the left and towards the right taps.
    void BindFlick(std::string leftward, std::string rightward);

    void Handle(const InputEvent& event);
    // Routes an event whose position is in window pixels; answers it as routed, in drawable pixels.
    InputEvent HandleWindowEvent(InputEvent event);
    // A press and release at one point of the reference canvas.
    void TapAt(Vec2 referencePoint);
    // Every interactable button that a tap can reach and every live collider with a
    // tap handler whose object a tap can reach, with a point that reaches it.
    std::vector<TapTarget> Targets() const;

    Vec2 ToReference(Vec2 windowPoint) const {
        return CanvasScaling::For(_window, referenceSize).ToCanvas(windowPoint);
    }
    Vec2 ToWindow(Vec2 referencePoint) const {
        return CanvasScaling::For(_window, referenceSize).ToWindow(referencePoint);
    }
    // Where a finger on the window touches a point of the reference canvas, in window pixels.
    Vec2 ReferenceToWindowPixels(Vec2 referencePoint) const;

    // The enabled tap handlers that a hit on `object` reaches.
    static std::vector<TapHandler*> HandlersFor(const GameObject& object);

  private:
    struct Press {
        int id = 0;
        Vec2 start, last;
        double since = 0;
        bool tap = true;
        bool overUi = false;
        bool pinched = false;
        Button* button = nullptr;
        LifeToken buttonLife;
        ScrollRect* scroll = nullptr;
        LifeToken scrollLife;
        // The row of buttons a press that began on one of them slides over, and the last one it clicked.
        GameObject* slideRow = nullptr;
        LifeToken slideLife;
        const Button* slid = nullptr;
        float scrollScale = 1;
    };

    void down(int id, Vec2 at);
    void move(int id, Vec2 at);
    void up(int id, Vec2 at);
    void sendTap(Vec2 at, const Button* pressed);
    void answerMiss(Vec2 at) const;
    void endTap(Press& press);
    void startPinch();
    bool isFlick(const Press& press, Vec2 at) const;
    void slide(Press& press, Vec2 at);
    // Taps the first of these buttons a tap can reach; false when none.
    bool tapButtonNamed(const std::vector<std::string>& names);
    Press* find(int id);
    float fingerDistance() const;
    std::optional<Vec2> buttonPoint(const UiTree& tree, int node) const;
    std::optional<Vec2> colliderPoint(const UiTree& tree, const Collider& collider) const;
    bool reachesCollider(const UiTree& tree, Vec2 at, const Collider& collider) const;

    World* _world;
    Vec2 _window = Canvas::kReferenceSize;
    Vec2 _drawablePerWindowPixel{1, 1};
    ScreenRay _ray;
    WorldToScreen _project;
    PinchListener _pinch;
    std::vector<Press> _presses;
    float _pinchDistance = 0;
    std::map<Key, std::vector<std::string>> _keys;
    std::string _flickLeft, _flickRight;
};

}  // namespace yuki
