#include "game/services/PlaceholderAdView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace yuki {

void PlaceholderAdView::BeginLoad() {
    _state = State::Loading;
    _readyAt = Time::time() + tuning.loadSeconds;
    _earned = false;
    if (screen) screen->SetActive(false);
}

void PlaceholderAdView::Show() {
    if (_state != State::Loaded || kind == Kind::Banner) return;
    _state = State::Showing;
    _shownAt = Time::time();
    screen->SetActive(true);
    // Sets the countdown or the close button now, not one Update() later.
    _UpdateShowing();
    _Raise(onOpening);
}

void PlaceholderAdView::Close() {
    if (_state != State::Showing) return;
    // With a delay of 3, an interstitial shown at 10 s ignores a tap at 12 s and closes from 13 s.
    if (kind == Kind::Interstitial && !Time::Reached(_shownAt + tuning.interstitialCloseDelay)) return;
    _state = State::Closed;
    screen->SetActive(false);
    _Raise(onClosed);
}

// After this the view can change state without calling into an owner that is gone.
void PlaceholderAdView::Disconnect() { onLoaded = onFailed = onOpening = onEarned = onClosed = nullptr; }

void PlaceholderAdView::Update() {
    if (_state == State::Loading && Time::Reached(_readyAt)) _FinishLoad();
    if (_state == State::Showing) _UpdateShowing();
}

void PlaceholderAdView::_FinishLoad() {
    // A unit nobody configured cannot fill, like on a real network. The chance of a failure is the
    // side stream's: the adverts load on the title before the puzzles are drawn, and must not change them.
    if (adUnitId.empty() || Random::SideValue() < tuning.failureRate) {
        _state = State::Failed;
        Log::Info("advert: no fill for '" + adUnitId + "'");
        _Raise(onFailed);
        return;
    }
    _state = State::Loaded;
    if (kind == Kind::Banner) screen->SetActive(true);
    _Raise(onLoaded);
}

void PlaceholderAdView::_UpdateShowing() {
    if (kind == Kind::Interstitial) {
        closeButton->gameObject().SetActive(Time::Reached(_shownAt + tuning.interstitialCloseDelay));
        return;
    }
    if (!_earned && Time::Reached(_shownAt + tuning.rewardedSeconds)) {
        // Set before the event, so the reward is raised once per load.
        _earned = true;
        message->text = "動画広告（見本）\n\n報酬を獲得しました。\n閉じてください。";
        _Raise(onEarned);
        return;
    }
    if (!_earned) message->text = _Countdown();
}

std::string PlaceholderAdView::_Countdown() const {
    double left = std::max(0.0, _shownAt + tuning.rewardedSeconds - Time::time());
    // Rounds up, so 4.2 s left reads 5; the epsilon keeps a hair over 4 from reading 5 too.
    int seconds = static_cast<int>(std::ceil(left - Time::kEpsilon));
    return "動画広告（見本）\n\nあと " + std::to_string(seconds) +
           " 秒で報酬を獲得します。\n途中で閉じると報酬はありません。";
}

void PlaceholderAdView::_Raise(const std::function<void()>& event) const {
    // Called through a copy, since the handler may clear the member through Disconnect().
    if (auto handler = event) handler();
}

}  // namespace yuki
