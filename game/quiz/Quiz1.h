#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/Records.h"
#include "game/quiz/LeastRouteSum.h"

namespace yuki {

class GameObject;
class Quiz1Button;
class Transform;

// The climbing puzzle: a 5 x 5 grid of numbers; the player selects cells
// whose numbers add up to the least route sum from the start "●" at the
// bottom right to the goal "★" at the top left.
class Quiz1 : public ComponentOf<Quiz1>, public SingleInstance<Quiz1> {
  public:
    using SaveAction = std::function<void()>;

    static constexpr int mapLength = 5;
    static constexpr int maxNum = 30;

    // The template of one cell (a Quiz1Button with its image, button and label).
    GameObject* buttonTemplate = nullptr;
    // The container that lays the cells out five to a row, row 0 at the top.
    Transform* parentTransform = nullptr;

    // Generates a grid, computes its answer, builds the board and saves.
    void CreateQuiz();
    // Takes a saved grid and answer as they are and builds the board. False,
    // with nothing changed, when the grid is not 5 rows of 5 numbers in 0..29.
    bool SetQuiz1MapData(IntMap mapData, std::int32_t answerCost);
    const IntMap& GetQuiz1MapData() const { return _map; }
    std::int32_t GetQuiz1Answer() const { return _answerCost; }

    void ChangeCost(std::int32_t costOfNum);
    // Only the sum counts: any selection adding up to the answer is right.
    bool CheckAnswer() const;
    std::int32_t totalCost() const { return _totalCost; }

    Cell startCell() const { return _startCell; }
    Cell goalCell() const { return _goalCell; }

    // How a generated puzzle reaches the save store; CreateQuiz calls it last.
    void SetSaveAction(SaveAction action) { _saveAction = std::move(action); }

    static bool IsValidMapData(const IntMap& mapData);

    // The cells of the board in row order, row 0 first.
    const std::vector<Quiz1Button*>& buttons() const { return _buttons; }

    void OnCloned(const CloneMap& map) override;

  private:
    void _CreateMapObject(const IntMap& createMap);

    IntMap _map;
    Cell _startCell{4, 4};
    Cell _goalCell{0, 0};
    std::int32_t _answerCost = 0;
    std::int32_t _totalCost = 0;
    SaveAction _saveAction;
    std::vector<Quiz1Button*> _buttons;
};

}  // namespace yuki
