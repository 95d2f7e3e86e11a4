#include "game/services/PlaceholderAdverts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/PlaceholderAdView.h"

namespace yuki {
namespace {

// Above the game's canvases and its fader.
constexpr int kBannerSortOrder = 900;
// Higher than the banner's order, so a full-screen advert covers a banner as well.
constexpr int kFullScreenSortOrder = 1000;
// Reference canvas units: the strip the game keeps free at the bottom.
constexpr float kBannerHeight = 160;

constexpr Color kBannerColor{0.16f, 0.17f, 0.20f, 1};
constexpr Color kCoverColor{0.04f, 0.05f, 0.07f, 0.97f};
constexpr Color kCloseColor{0.35f, 0.38f, 0.44f, 1};
constexpr Color kMarkColor{0.85f, 0.86f, 0.90f, 1};

// Adds the RectTransform right away, because the callers fetch it without a null check.
GameObject& UiChild(GameObject& parent, std::string name) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>();
    return object;
}

Text& AddLabel(GameObject& parent, std::string text, float size) {
    GameObject& object = UiChild(parent, "Text");
    object.GetComponent<RectTransform>()->Stretch(40, 20, 40, 20);
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = kMarkColor;
    return label;
}

// Here y runs down the screen: anchors and pivot at y = 1 hold the strip to the bottom edge. The x
// anchors 0 and 1 already span the full width, so sizeDelta adds 0 to it and gives only the
// height.
void PlaceBanner(RectTransform& r) {
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, kBannerHeight};
}

Button& AddCloseButton(GameObject& screen, PlaceholderAdView& view) {
    GameObject& object = UiChild(screen, "CloseButton");
    RectTransform& r = *object.GetComponent<RectTransform>();
    // Top right corner, moved 40 units inwards and 80 down.
    r.PinAt({1, 0}, {-40, 80}, {260, 140});
    object.AddComponent<Image>().color = kCloseColor;
    auto& button = object.AddComponent<Button>();
    AddLabel(object, "閉じる", 48);
    // The listener keeps a reference to the view, which sits on the root above this button.
    button.AddListener([&view] { view.Close(); });
    return button;
}

// The view's own root object with its canvas; hidden parts until loaded and shown.
PlaceholderAdView& BuildView(PlaceholderAdView::Kind kind, const std::string& adUnitId,
                             const PlaceholderAdTuning& tuning) {
    using Kind = PlaceholderAdView::Kind;
    GameObject& root = GameObject::Create("PlaceholderAdvert");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = kind == Kind::Banner ? kBannerSortOrder : kFullScreenSortOrder;
    // A scene load must not take the view away; its advert object decides when it goes.
    DontDestroyOnLoad(root);
    auto& view = root.AddComponent<PlaceholderAdView>();
    view.kind = kind;
    view.adUnitId = adUnitId;
    view.tuning = tuning;

    GameObject& screen = UiChild(root, "Screen");
    // Only this child is hidden. The view component sits on the root, which stays active so that
    // the load can be timed while nothing is visible.
    screen.SetActive(false);
    auto& cover = screen.AddComponent<Image>();
    // A banner gets no close button, so view.closeButton stays null for it.
    if (kind == Kind::Banner) {
        PlaceBanner(*screen.GetComponent<RectTransform>());
        cover.color = kBannerColor;
        view.message = &AddLabel(screen, "広告（見本）", 44);
    } else {
        screen.GetComponent<RectTransform>()->Stretch();
        cover.color = kCoverColor;  // catches every tap meant for the game below
        view.message = &AddLabel(screen, "広告（見本）\n\nここに全画面広告が表示されます。", 52);
        view.closeButton = &AddCloseButton(screen, view);
    }
    view.screen = &screen;
    return view;
}

// Holds its view while it lives and removes it when it goes.
class ViewHolder {
  protected:
    // The token tells whether the object still exists, which the raw pointer alone cannot.
    explicit ViewHolder(PlaceholderAdView& view) : _view(&view), _life(view.gameObject().lifeToken()) {}
    ~ViewHolder() {
        if (!Alive()) return;
        // The callbacks capture the advert object being destroyed, so they are cleared first; the
        // view may remain for a while with its destruction pending.
        _view->Disconnect();
        Destroy(_view->gameObject());
    }
    // A copy would remove the same view a second time.
    ViewHolder(const ViewHolder&) = delete;
    ViewHolder& operator=(const ViewHolder&) = delete;

    // The token is tested first, because _view may be followed only while the object exists. An
    // object already waiting for destruction counts as gone.
    bool Alive() const { return !_life.expired() && !_view->gameObject().destroyPending(); }
    PlaceholderAdView* view() const { return Alive() ? _view : nullptr; }

  private:
    PlaceholderAdView* _view;
    LifeToken _life;
};

// ViewHolder is the second base, so it is destroyed first and cuts the callbacks while the events
// in BannerView still exist.
class PlaceholderBanner : public BannerView, ViewHolder {
  public:
    PlaceholderBanner(PlaceholderAdView& view, AdSize size) : ViewHolder(view), _size(size) {
        // OnAdLoaded is read when the load ends, so its handler can be assigned after
        // construction.
        view.onLoaded = [this] { RaiseAdEvent(OnAdLoaded); };
    }
    void LoadAd(const AdRequest&) override {
        if (auto* v = view()) v->BeginLoad();
    }
    // Reports the size given at creation, in pixels; the drawn strip is measured in canvas units
    // instead.
    float GetHeightInPixels() const override { return static_cast<float>(_size.height); }
    float GetWidthInPixels() const override { return static_cast<float>(_size.width); }

  private:
    AdSize _size;
};

// A full-screen advert over its view: interstitials and rewarded videos load, answer and show alike.
template <class Ad>
class PlaceholderFullScreen : public Ad, protected ViewHolder {
  public:
    void LoadAd(const AdRequest&) override {
        if (auto* v = view()) v->BeginLoad();
    }
    // False once the view is gone, even if the advert had loaded before.
    bool IsLoaded() const override { return view() && view()->IsLoaded(); }
    void Show() override {
        if (auto* v = view()) v->Show();
    }

  protected:
    explicit PlaceholderFullScreen(PlaceholderAdView& view) : ViewHolder(view) {}
};

// InterstitialAd has an event for closing alone, so a failed load raises nothing here and shows
// only as IsLoaded staying false.
class PlaceholderInterstitial : public PlaceholderFullScreen<InterstitialAd> {
  public:
    explicit PlaceholderInterstitial(PlaceholderAdView& view) : PlaceholderFullScreen(view) {
        view.onClosed = [this] { RaiseAdEvent(OnAdClosed); };
    }
};

class PlaceholderRewarded : public PlaceholderFullScreen<RewardedAd> {
  public:
    explicit PlaceholderRewarded(PlaceholderAdView& view) : PlaceholderFullScreen(view) {
        view.onLoaded = [this] { RaiseAdEvent(OnAdLoaded); };
        view.onFailed = [this] { RaiseAdEvent(OnAdFailedToLoad); };
        view.onOpening = [this] { RaiseAdEvent(OnAdOpening); };
        // Comes while the video is still up; the closing event follows separately when the player
        // closes it.
        view.onEarned = [this] { RaiseAdEvent(OnUserEarnedReward); };
        view.onClosed = [this] { RaiseAdEvent(OnAdClosed); };
    }
};

}  // namespace

void PlaceholderAdverts::Initialize(std::function<void()> onInitialized) {
    // There is nothing to wait for, so the callback runs before Initialize returns.
    if (onInitialized) onInitialized();
}

AdSize PlaceholderAdverts::AnchoredAdaptiveBannerSize(int width) const {
    // Scales the strip to the screen: at the full reference width the height is 160 pixels, at
    // half of it 80.
    float height = static_cast<float>(width) * kBannerHeight / Canvas::kReferenceSize.x;
    return {width, static_cast<int>(std::lround(height))};
}

std::unique_ptr<BannerView> PlaceholderAdverts::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                 AdPosition) {
    // The position goes unused because Bottom is its one value and PlaceBanner puts the strip
    // there. The size does not shape the view; it is kept for the pixel getters.
    return std::make_unique<PlaceholderBanner>(BuildView(PlaceholderAdView::Kind::Banner, adUnitId, _tuning),
                                               size);
}

std::unique_ptr<InterstitialAd> PlaceholderAdverts::CreateInterstitialAd(const std::string& adUnitId) {
    // The caller receives the sole owner of the new view, so dropping the pointer also takes a
    // visible advert off the screen.
    return std::make_unique<PlaceholderInterstitial>(
        BuildView(PlaceholderAdView::Kind::Interstitial, adUnitId, _tuning));
}

std::unique_ptr<RewardedAd> PlaceholderAdverts::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<PlaceholderRewarded>(
        BuildView(PlaceholderAdView::Kind::Rewarded, adUnitId, _tuning));
}

}  // namespace yuki
