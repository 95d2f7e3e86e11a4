#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace yuki {

// A cell template outside any scene: a white image that takes taps, with
// `Cell` (Quiz1Button, Quiz2Button, ...) on it and a centred label filling it.
template <class Cell>
std::unique_ptr<GameObject> MakeQuizCellTemplate(Vec2 size, float fontSize) {
    auto cell = GameObject::CreateDetached("Cell");
    cell->AddComponent<RectTransform>().sizeDelta = size;
    cell->AddComponent<Image>();
    cell->AddComponent<Button>();
    cell->AddComponent<Cell>();
    GameObject& label = GameObject::Create("Label", cell.get());
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::Black();
    return cell;
}

// A container under `parent`, centred in it, that lays its children out
// `columns` to a row from the top left; sized for `rows` rows.
inline GameObject& MakeQuizGrid(GameObject& parent, std::string name, Vec2 cellSize, Vec2 spacing,
                                int columns, int rows) {
    GameObject& grid = GameObject::Create(std::move(name), &parent);
    auto& rect = grid.AddComponent<RectTransform>();
    rect.sizeDelta = {cellSize.x * columns + spacing.x * (columns - 1),
                      cellSize.y * rows + spacing.y * (rows - 1)};
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    return grid;
}

}  // namespace yuki
