#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yuki::test {

// A canvas laid over the whole screen.
inline GameObject& ScreenCanvas(const std::string& name) {
    GameObject& canvas = GameObject::Create(name);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    return canvas;
}

// A plain image of `colour` over the whole of `canvas`, for a picture to show what lies over it.
inline GameObject& Backdrop(GameObject& canvas, Color colour, const std::string& name = "Field") {
    GameObject& back = GameObject::Create(name, &canvas);
    back.AddComponent<RectTransform>().Stretch();
    back.AddComponent<Image>().color = colour;
    return back;
}

}  // namespace yuki::test
