#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/quiz/QuizPicture.h"

namespace yuki {

class GameObject;

// The drawn pictures of the picture puzzles: quiz 3's snow cave, its entrance (place 0) or its ceiling
// (place 1) dug in the picture's shape, and quiz 5's hills, low, middling or high. The UI draws only
// rectangles, so each picture is laid as bands of its shapes, row by row, over the tile's own colour.
namespace QuizArt {

// A filled polygon in the tile's unit square (x right, y down) and its colour.
struct Shape {
    std::vector<Vec2> points;
    Color color;
};

// The shapes of a picture; none for a picture the art does not know.
std::vector<Shape> Shapes(int quiz, int place, const std::string& pictureName);

// The x ranges a row at height y crosses inside the polygon, left to right.
std::vector<std::pair<float, float>> Spans(const std::vector<Vec2>& polygon, float y);

// Lays every picture of `pictures` on `holder` (a tile `size` canvas units square), each in a hidden group
// named as the picture, behind the tile's labels; ShowQuizArt shows one.
void Add(GameObject& holder, Vec2 size, const std::vector<QuizPicture>& pictures, int quiz, int place);

}  // namespace QuizArt

}  // namespace yuki
