#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Button.h"

namespace yuki {

// Bonus mode, the reward of a survival: the morning at the big tree, the snow easing off, and notes
// on surviving a night in the snow to page through, with a way back to the title. It starts when its
// interface is first shown in a game scene; it touches no saved progress.
class OmakeMode : public ComponentOf<OmakeMode>, public SingleInstance<OmakeMode> {
  public:
    // Set by the builder.
    GameObject* notesPanel = nullptr;
    // Opens the notes again once they are closed.
    GameObject* notesButton = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    std::vector<GameObject*> pages;
    std::vector<std::string> pageTitles;

    void ShowNotes();
    void CloseNotes();
    void PushNextButton();
    void PushPreviousButton();
    void GoToTitleScene();

    bool NotesShown() const;
    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    std::string CurrentTitle() const;

  protected:
    void Start() override;

  private:
    void _ShowDawn();
    void _EaseSnowOff();
    void _OpenNotes();
    void _ShowOnlyCurrent();
    void _PlayButtonSound();

    int _currentPage = 0;
    bool _leaving = false;
};

}  // namespace yuki
