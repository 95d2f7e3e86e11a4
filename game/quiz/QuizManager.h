#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// Plays what a submitted answer leads to: message, sound, items, checklist,
// flags, minutes, camera and field, then closes the quiz panel. A right
// entry without the item or flag its quiz needs counts as wrong.
class QuizManager : public ComponentOf<QuizManager>, public SingleInstance<QuizManager> {
  public:
    void CheckQuiz0Answer();
    void CheckQuiz1Answer();
    void CheckQuiz2Answer();
    void CheckQuiz3Answer();
    void CheckQuiz4Answer();
    void CheckQuiz5Answer();
    void CheckQuiz6Answer();

  private:
    // Logs the verdict; a right one also plays the sound of an idea.
    static bool _Judge(bool right);
    void _Append(const std::vector<std::string>& lines);
    // Shows the whole message gathered so far.
    void _Show() const;
    void _Show(const std::vector<std::string>& lines);
    // Empties the message and closes the panel, as every outcome ends.
    void _Finish();
    void _StartSnowCaveSequence();

    std::vector<std::string> _text;
};

}  // namespace yuki
