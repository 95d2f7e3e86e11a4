#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdvertSettings.h"

namespace yuki {

class Button;
class GameObject;
class Text;

// One advert of the placeholder network, on screen: it "loads" for a moment (and sometimes fails),
// then shows an honest stand-in. A banner appears as a strip once loaded; an interstitial covers
// the screen and can be closed after its delay; a rewarded video counts down, earns the reward
// only when it has run to the end, and can be closed at any time.
class PlaceholderAdView : public ComponentOf<PlaceholderAdView> {
  public:
    enum class Kind { Banner, Interstitial, Rewarded };
    enum class State { Idle, Loading, Loaded, Failed, Showing, Closed };

    Kind kind = Kind::Banner;
    std::string adUnitId;
    PlaceholderAdTuning tuning;
    // Built by the network: the part shown, its text and its close button (none for a banner).
    GameObject* screen = nullptr;
    Text* message = nullptr;
    Button* closeButton = nullptr;

    // Raised towards the advert object that owns this view.
    std::function<void()> onLoaded, onFailed, onOpening, onEarned, onClosed;

    void BeginLoad();
    void Show();
    // The close button's action; ignored before an interstitial may be closed.
    void Close();
    void Disconnect();

    State state() const { return _state; }
    bool IsLoaded() const { return _state == State::Loaded; }

  protected:
    void Update() override;

  private:
    void _FinishLoad();
    void _UpdateShowing();
    void _Raise(const std::function<void()>& event) const;
    std::string _Countdown() const;

    State _state = State::Idle;
    double _readyAt = 0;
    double _shownAt = 0;
    bool _earned = false;
};

}  // namespace yuki
