/*
 * Builds the rows of the hint list and decides which of them show. CreateHintContainerPrefab
 * clones one row per authored hint and then overwrites the answers that depend on the generated
 * puzzles. Each opening refreshes the visible rows through IsHintOpen before the panel appears.
 * Rows are found by the numeric value of their HintName, so the authored list must keep that
 * order.
 */
#include "game/hints/HintPanel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Texts.h"
#include "game/hints/HintContainer.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/ZoomPanel.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/services/AdmobReward.h"

namespace yuki {

void HintPanel::CreateHintContainerPrefab() {
    // Built once: a second call would only add a second set of rows.
    if (!_hintContainers.empty() || !hintContainerTemplate || !hintContainerParent) return;
    for (const Hint& hint : hintDataBase.hintsList) {
        GameObject& row = Instantiate(*hintContainerTemplate, &hintContainerParent->gameObject());
        auto* container = row.GetComponent<HintContainer>();
        container->dialogues = dialogues;
        container->SetHintData(hint.hintName, hint.hintTitle, hint.hint1, hint.hint2, hint.answer,
                               hint.answerImage);
        _hintContainers.push_back(container);
    }
    // Comes after the loop because _ReSetAnswer skips a row that does not exist yet.
    _SetGeneratedAnswers();
    UpdateHintContainerState();
}

// Takes the answers as the quizzes hold them at this call, so the puzzles must be made or loaded
// first. A quiz without an instance leaves its row's authored answer in place.
void HintPanel::_SetGeneratedAnswers() {
    if (auto* quiz1 = Quiz1::instance())
        _ReSetAnswer(HintName::Quiz1Hint,
                     TextOf("hints.quiz1Answer", {{"sum", std::to_string(quiz1->GetQuiz1Answer())}}));
    if (auto* quiz2 = Quiz2::instance())
        _ReSetAnswer(HintName::Quiz2Hint, TextOf("hints.quiz2Answer", {{"route", quiz2->GetAnswerString()}}));
    if (auto* quiz4 = Quiz4::instance())
        _ReSetAnswer(HintName::Quiz4Hint,
                     TextOf("hints.quiz4Answer", {{"code", quiz4->GetQuiz4AnswerString()}}));
}

// By row position, as the rows stand in HintName order.
void HintPanel::_ReSetAnswer(HintName name, const std::string& content) {
    auto row = static_cast<std::size_t>(name);
    // With three rows, a name of value 2 reaches the last one and a name of value 3 is ignored.
    if (row < _hintContainers.size()) _hintContainers[row]->ReSetAnsContent(content);
}

void HintPanel::ShowHintPanel() {
    if (auto* checklist = RequiredItemBox::instance()) checklist->CloseRequiredItemsPanel();
    if (auto* zoom = ZoomPanel::instance()) zoom->ClosePanel();
    // The answers wait for a video: one that failed to load is asked for again now.
    if (auto* reward = AdmobReward::instance()) reward->RetryIfFailed();
    // Done while the panel is still hidden, so it opens with the rows of the current stage.
    UpdateHintContainerState();
    if (hintPanel) hintPanel->SetActive(true);
}

void HintPanel::CloseHintPanel() {
    if (hintPanel) hintPanel->SetActive(false);
}

void HintPanel::UpdateHintContainerState() {
    // Rows shown at an earlier opening stay active until hidden, so all are cleared before the
    // open ones are switched on.
    HideAllHintContainer();
    bool any = false;
    for (int i = 0; i < EnumCount<HintName>(); ++i)
        if (IsHintOpen(static_cast<HintName>(i))) {
            ShowHint(static_cast<HintName>(i));
            any = true;
        }
    // An empty list would read as a broken panel.
    if (noHintLine) noHintLine->SetActive(!any);
}

void HintPanel::HideAllHintContainer() {
    for (HintContainer* row : _hintContainers) row->gameObject().SetActive(false);
}

void HintPanel::ShowHint(HintName _hintName) {
    auto row = static_cast<std::size_t>(_hintName);
    if (row < _hintContainers.size()) _hintContainers[row]->gameObject().SetActive(true);
}

}  // namespace yuki
