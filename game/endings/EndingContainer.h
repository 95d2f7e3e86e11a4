#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace yuki {

class Button;
class Image;
class Text;
struct EndingMoment;

// One row of the endings gallery: the ending's number, and its name with a
// readable description once the ending has been reached, "???" before.
class EndingContainer : public ComponentOf<EndingContainer> {
  public:
    // Authored parts of the row template.
    Image* _endingStateImage = nullptr;
    Text* _titleText = nullptr;
    Text* _endingNoText = nullptr;
    Button* _button = nullptr;
    // The small picture of the ending's moment, shown once the ending has been reached, and its parts.
    GameObject* _thumbnail = nullptr;
    Image* _sky = nullptr;
    Image* _horizon = nullptr;
    Image* _ground = nullptr;
    Image* _sun = nullptr;
    GameObject* _snow = nullptr;

    // `numberLabel`: the number as the row writes it (EndingDataBase::RowNumberLabel).
    void SetEndingData(std::string title, std::int32_t endingNo, std::string contents,
                       std::string numberLabel);
    void ChangeEndingState(bool _endingFlagState);
    // Colours the thumbnail after the ending's moment.
    void PaintMoment(const EndingMoment& moment);
    // Shows the ending's name and description in the simple pop-up.
    void PushButton();

    std::int32_t endingNo() const { return _endingNo; }
    void SetEndingNo(std::int32_t value) { _endingNo = value; }
    const std::string& contents() const { return _contents; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;
    // Takes the drawn picture of the moment in place of the painted one once the window has drawn it.
    void Update() override;

  private:
    std::int32_t _endingNo = 0;
    std::string _title;
    std::string _contents;
    bool _pictured = false;
};

}  // namespace yuki
