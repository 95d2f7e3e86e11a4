#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/Rect.h"

namespace yuki {

class Button;
class Canvas;
class GameObject;
class ScrollRect;
class World;

// One active UI object as the frame sees it.
struct UiNode {
    GameObject* object = nullptr;
    int parent = -1;  // node index; -1 for a canvas's own object
    // Window pixels: where its images draw and it catches taps. A backdrop (stretched over its parent
    // with no margin, all the way up to the canvas) spans the whole window, also beside a portrait
    // column in a wide window; anything else is its place in the layout.
    Rect rect;
    Rect layout;  // window pixels: its place in the layout, where its text is set and children go
    bool backdrop = false;
    Rect clip;   // window pixels: the part of the window it may draw and be tapped in
    Vec2 scale;  // window pixels per layout unit inside this object
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The active canvases of a world, laid out for one window and flattened in
// draw order: canvases by sort order, then each tree depth-first, parents
// before children, siblings in order. Taps search it from the end.
class UiTree {
  public:
    static UiTree Collect(const World& world, Vec2 window);

    const std::vector<UiNode>& nodes() const { return _nodes; }
    const std::vector<Canvas*>& canvases() const { return _canvases; }
    // The node of an object, or -1 when it is not drawn this frame.
    int IndexOf(const GameObject& object) const;
    // The topmost node with a raycast-target graphic under a window point, or -1.
    int Raycast(Vec2 windowPoint) const;
    // The nearest enabled Button (ScrollRect) on the node's object or above it in its canvas.
    Button* ButtonAt(int node) const;
    ScrollRect* ScrollAt(int node) const;
    // The button is enabled and interactable, and so is every canvas group above it.
    bool Interactable(const Button& button) const;

  private:
    struct Walk;
    template <class T>
    T* ancestorOf(int node) const;

    std::vector<UiNode> _nodes;
    std::vector<Canvas*> _canvases;
    std::unordered_map<const GameObject*, int> _index;
};

}  // namespace yuki
