#include "game/endings/EndingScrollView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/endings/EndingContainer.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingMoment.h"
#include "game/endings/EndingPictures.h"

namespace yuki {

void EndingScrollView::SetEndingFlagState() {
    auto* endings = EndingManager::instance();
    // The rows live as long as the scene: a second call must not make a second set.
    if (endingContainers.empty() && endings && endingContainerPrefab && parentTransform) {
        for (const Ending& ending : endings->GetEndingDataBase().endingList) {
            GameObject& copy = Instantiate(*endingContainerPrefab, &parentTransform->gameObject());
            // Named by the ending's number, so a row reads as "ui/Ending/3" to the headless control.
            copy.SetName("Ending" + std::to_string(ending.endingNo));
            // The template may be kept hidden in the scene; its copies are the rows.
            copy.SetActive(true);
            auto* row = copy.GetComponent<EndingContainer>();
            if (!row) continue;
            endingContainers.push_back(row);
            row->SetEndingData(ending.endingNameForDisplay, ending.endingNo, ending.endingDescription,
                               endings->GetEndingDataBase().RowNumberLabel(ending.endingNo));
            row->PaintMoment(EndingMomentOf(ending));
        }
    }
    _UpdataEndingState();
}

void EndingScrollView::ShowEndingScrollView() {
    _UpdataEndingState();
    if (scrollView) scrollView->SetActive(true);
}

void EndingScrollView::CloseEndingScrollView() {
    if (scrollView) scrollView->SetActive(false);
}

const EndingStateMark& EndingScrollView::GetEndingStateImage(int _num) const {
    return endingStateImage[_num == 1 ? 1 : 0];
}

void EndingScrollView::_UpdataEndingState() {
    auto* endings = EndingManager::instance();
    if (!endings) return;
    const BoolList& flags = endings->GetEndingFlagList();
    for (EndingContainer* row : endingContainers) {
        std::int32_t no = row->endingNo();
        // A number outside the list is an authoring slip; the row then stays unreached.
        bool reached = no >= 0 && static_cast<std::size_t>(no) < flags.size() && flags[no];
        row->ChangeEndingState(reached);
        if (!reached) continue;
        for (const Ending& ending : endings->GetEndingDataBase().endingList)
            if (ending.endingNo == no) EndingPictures::Want(ending);
    }
}

}  // namespace yuki
