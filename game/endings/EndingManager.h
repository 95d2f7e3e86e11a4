#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Records.h"

namespace yuki {

struct EndingMoment;

// Knows the ten endings: which ones the player has ever reached and whether
// any of them was a survival, both kept across plays. At the day's end it
// picks the night's sequence from the checklist, and when a sequence has
// played out it shows the ending screen and records the ending.
class EndingManager : public ComponentOf<EndingManager>,
                      public SingleInstance<EndingManager>,
                      public EndingCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<EndingManager>::instance;
    // Seconds the card takes to fade and rise in, and how far below its place it starts.
    static constexpr double kCardEntrySeconds = 1.6;
    static constexpr float kCardRise = 90;

    // Authored: the endings and the ending screen with its three texts.
    EndingDataBase endingDataBase;
    GameObject* endingPanel = nullptr;
    Text* endingNoText = nullptr;
    Text* titleText = nullptr;
    Text* tips = nullptr;
    // The veil over the field behind the card, and the card the texts stand on.
    Image* backdrop = nullptr;
    CanvasGroup* card = nullptr;

    // One entry per ending record, indexed by the record's endingNo.
    BoolList endingFlagList;
    bool survivedFlag = false;

    const EndingDataBase& GetEndingDataBase() const { return endingDataBase; }
    const BoolList& GetEndingFlagList() const { return endingFlagList; }
    bool GetSurvivedFlag() const { return survivedFlag; }
    // Adopts loaded values; the list is padded with false or cut at its end to the number of records.
    void SetEndingFlagList(const BoolList& _data, bool _survivedFlag);
    void ChangeEndingFlagById(std::int32_t _endingId, bool _flag);
    // The ending screen appears 3 s later, after a short fade to black when `_fadeOutFlag` is set.
    void StartEnding(EndingName endingName, bool _fadeOutFlag) override;
    void CheckEndingType() override;
    // The ending screen's way on: the finished play is erased, the endings reached stay, and the
    // title comes back after a fade to black.
    void BackToTitle();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void InitEndingFlagList();
    void EndingWithFadeOut(const Ending& ending);
    void EndingWithoutFadeOut(const Ending& ending);
    void SetEndingInfo(const Ending& ending);
    void _Reveal(const Ending& ending, bool fadedOut);
    const Ending* _FindEnding(EndingName name) const;
    // The place the night ended, in the light of how it ended, and the card's entrance over it.
    void _ShowMoment(const Ending& ending);
    void _StandAtMoment(const EndingMoment& moment);
    void _SaveFlags() const;
};

// A new ending manager, under `parent` when given, with its screen hidden on
// a canvas of its own: above the main interface (which the endings fade out)
// and below the fader, so the screen's own fade in reveals it.
EndingManager& BuildEndingManager(EndingDataBase endingDataBase, GameObject* parent = nullptr);

}  // namespace yuki
