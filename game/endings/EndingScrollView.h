#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Image.h"

namespace yuki {

class EndingContainer;
class GameObject;
class Transform;

// How a row's state mark looks: its picture, if any, and its colour.
struct EndingStateMark {
    std::optional<Sprite> sprite;
    Color color = Color::White();
};

// The endings gallery: one row per authored ending, made once when the game
// scene starts, each showing whether the ending has ever been reached.
class EndingScrollView : public ComponentOf<EndingScrollView>, public SingleInstance<EndingScrollView> {
  public:
    // Authored: the panel, the row template and the scroll list's content the
    // rows go under; the unreached (0) and reached (1) marks.
    GameObject* scrollView = nullptr;
    GameObject* endingContainerPrefab = nullptr;
    Transform* parentTransform = nullptr;
    std::array<EndingStateMark, 2> endingStateImage;
    std::vector<EndingContainer*> endingContainers;

    // Makes the rows from the authored ending list; later calls only refresh them.
    void SetEndingFlagState();
    void ShowEndingScrollView();
    void CloseEndingScrollView();
    const EndingStateMark& GetEndingStateImage(int _num) const;

  private:
    void _UpdataEndingState();
};

}  // namespace yuki
