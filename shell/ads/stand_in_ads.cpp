/*
 * Plays both ad services with timed callbacks and scene objects. A load() puts a delivery in a
 * queue, and the hook on the world's beforeFrame runs what is due, closes a card whose time is up
 * and then lays out what is on screen. Interstitials, rewarded videos and the video service share
 * openCard, which stops the game's time, and closeCard, which restores it and reports how the card
 * ended. Only one card can be up, so each show checks for that first. Banners and interstitials
 * belong to their callers and reach the service through a weak link.
 */
#include "shell/ads/stand_in_ads.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

// Cards draw above the banner, and the close button takes the order one above its card.
constexpr int kCardOrder = 32000;
constexpr int kBannerOrder = 31000;
constexpr float kCardShare = 0.85f;          // of the view that the card art may fill
constexpr float kCloseShare = 0.12f;         // of the view's height: the close button's side
// A view 1280 high gives a banner 68 high and, at the standard size, 426 wide.
constexpr float kBannerHeight = 34.f / 640;  // of the view's height
constexpr float kBannerWidth = 213.f / 640;  // of the view's height, for the standard size

// Lets a stand-in ad object reach its service only while both live.
using Link = std::weak_ptr<StandInAds*>;

// Reaches the screen only when it is both loaded and not hidden, whichever of load, hide and show
// comes first.
class StandInBanner : public BannerView {
 public:
  StandInBanner(Link ads, BannerSize size, AdPosition position)
      : ads_(std::move(ads)), size_(size), position_(position) {}
  ~StandInBanner() override { hide(); }

  void load(const AdRequest&) override {
    if (auto ads = ads_.lock())
      (*ads)->later([this, alive = std::weak_ptr<bool>(alive_)] {
        // The caller may drop the banner while its load is pending; alive_ goes with it, and this
        // check then stops before any member is touched.
        if (alive.expired()) return;
        loaded_ = true;
        if (!hidden_) show();
      });
  }
  void hide() override {
    hidden_ = true;
    if (auto ads = ads_.lock()) (*ads)->hideBanner(this);
  }
  void show() override {
    hidden_ = false;
    // Before the load completes this only clears the hidden flag, and the delivery puts the banner
    // up later.
    if (auto ads = ads_.lock(); ads && loaded_) (*ads)->showBanner(this, size_, position_);
  }
  void destroy() override { hide(); }

 private:
  Link ads_;
  BannerSize size_;
  AdPosition position_;
  bool loaded_ = false, hidden_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class StandInInterstitial : public Interstitial {
 public:
  explicit StandInInterstitial(Link ads) : ads_(std::move(ads)) {}

  void load(const AdRequest&) override {
    if (auto ads = ads_.lock())
      (*ads)->later([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        loaded_ = true;
        onLoaded();
      });
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    auto ads = ads_.lock();
    if (!ads || !loaded_ || (*ads)->cardUp()) return;
    // One load is good for one show; the next needs a new load().
    loaded_ = false;
    (*ads)->openCard("interstitial", StandInAds::kCardTime,
                     [this, alive = std::weak_ptr<bool>(alive_)](bool) {
                       // The card belongs to the service and can outlast this object, so the close
                       // is reported only while the object lives.
                       if (!alive.expired()) onClosed();
                     });
    onOpened();
  }
  void destroy() override { loaded_ = false; }

 private:
  Link ads_;
  bool loaded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Needs no weak link or alive flag, because the service owns both this object and the queue that
// holds its deliveries.
class StandInRewarded : public RewardedVideo {
 public:
  explicit StandInRewarded(StandInAds& ads) : ads_(ads) {}

  void load(const AdRequest&, const std::string&) override {
    ads_.later([this] {
      loaded_ = true;
      onLoaded();
    });
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    if (!loaded_ || ads_.cardUp()) return;
    loaded_ = false;
    ads_.openCard("rewarded", StandInAds::kRewardedCardTime, [this](bool finished) {
      // The reward is reported before the close, and only if the card ran its full time; the close
      // button leads to onClosed alone.
      if (finished) onRewarded("reward", 1);
      onClosed();
    });
    onOpened();
    onStarted();
  }

 private:
  StandInAds& ads_;
  bool loaded_ = false;
};

glm::vec2 spriteSize(SpriteRef s) {
  // A missing sprite counts as 1 by 1, because the layout divides by this size.
  return s ? s->size : glm::vec2(1);
}

Object artObject(World& world, const std::string& name, const char* art, int order,
                 Object parent = {}) {
  Object o = world.create(name, parent);
  world.data(o).sprite = std::make_unique<SpriteRenderer>();
  o.sprite().sprite = world.assets().sprite(art);
  o.sprite().order = order;
  return o;
}

}  // namespace

// self_ is the only strong reference kept here, so the links of banners and interstitials expire
// when the service goes.
StandInAds::StandInAds(World& world) : world_(world), self_(std::make_shared<StandInAds*>(this)) {
  rewarded_ = std::make_unique<StandInRewarded>(*this);
  world_.beforeFrame = [this] {
    world_.guarded(nullptr, "ad services", [this] { betweenFrames(); });
  };
}

StandInAds::~StandInAds() {
  // The hook captures this object and must not outlive it. A card still up gives the game its time
  // scale back, but its closed callback is not called.
  world_.beforeFrame = nullptr;
  if (card_) world_.timeScale = card_->timeScaleBefore;
  world_.setAdShowing("");
  world_.setBannerBox(std::nullopt);
}

void StandInAds::initialize(const std::string&) {}

std::unique_ptr<BannerView> StandInAds::banner(const std::string&, BannerSize size,
                                               AdPosition position) {
  return std::make_unique<StandInBanner>(self_, size, position);
}

std::unique_ptr<Interstitial> StandInAds::interstitial(const std::string&) {
  return std::make_unique<StandInInterstitial>(self_);
}

RewardedVideo& StandInAds::rewardedVideo() {
  return *rewarded_;
}

void StandInAds::initialize(const std::string&, bool) {
  videoInitialised_ = true;
  // Initialised at real time 10, the video is ready from 10.5 on.
  videoReadyAt_ = world_.realTime() + kLoadTime;
}

bool StandInAds::isReady() const {
  return videoInitialised_ && !cardUp() && world_.realTime() >= videoReadyAt_;
}

bool StandInAds::isReady(const std::string&) const {
  return isReady();
}

void StandInAds::show() {
  if (!isReady()) return;
  // The next video starts its load time when the card closes, not when it opens.
  openCard("video", kCardTime, [this](bool) { videoReadyAt_ = world_.realTime() + kLoadTime; });
}

// A named placement is a rewarded one: closed early, it counts as skipped.
void StandInAds::show(const std::string& placement, std::function<void(ShowResult)> done) {
  if (!isReady(placement)) {
    // When nothing is ready, the caller gets its answer inside this call; otherwise it comes when
    // the card closes.
    done(ShowResult::failed);
    return;
  }
  openCard("rewarded", kRewardedCardTime, [this, done](bool finished) {
    videoReadyAt_ = world_.realTime() + kLoadTime;
    done(finished ? ShowResult::finished : ShowResult::skipped);
  });
}

void StandInAds::later(std::function<void()> f) {
  due_.emplace_back(world_.realTime() + kLoadTime, std::move(f));
}

// ---------------------------------------------------------------- between frames

void StandInAds::betweenFrames() {
  // Deliveries run first, so whatever a callback shows is laid out in the same pass. The layout is
  // redone each time and so follows the camera and the view.
  deliverDue();
  if (card_ && world_.realTime() >= card_->endsAt) closeCard(true);
  layOut();
}

void StandInAds::deliverDue() {
  const double now = world_.realTime();
  // Due callbacks are moved out before any runs, because one may call later() and grow the queue
  // during the walk. They run in the order they were queued.
  std::vector<std::function<void()>> ready;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->first > now) {
      ++it;
      continue;
    }
    ready.push_back(std::move(it->second));
    it = due_.erase(it);
  }
  for (auto& f : ready) f();
}

// ---------------------------------------------------------------- the card

void StandInAds::openCard(const std::string& kind, double seconds,
                          std::function<void(bool)> closed) {
  // Callers must make sure no card is up: a second one would save the stopped time scale 0 as the
  // one to restore. The end is counted in real time, which goes on while the game stands still.
  card_ = Card{makeCard(), world_.realTime() + seconds, world_.timeScale, std::move(closed)};
  world_.timeScale = 0;
  world_.setAdShowing(kind);
  layOutCard();
}

// A card over the whole view: it takes every touch, and its close button is on top.
Object StandInAds::makeCard() {
  Object root = world_.create("ad_card");
  root.keepAcrossLoads();
  root.addCollider();
  // layOutCard finds both children by these names.
  artObject(world_, "ad_card_art", "common/ad_card", kCardOrder, root);
  Object close = artObject(world_, "ad_close", "common/ad_close", kCardOrder + 1, root);
  close.addCollider();
  close.addScript<AdCloseButton>().onPress = [this] { closeCard(false); };
  return root;
}

void StandInAds::closeCard(bool finished) {
  if (!card_) return;
  // The card is taken out and cleared away before the callback runs, so the callback meets running
  // time and may open another card.
  Card card = std::move(*card_);
  card_.reset();
  card.root.destroy();
  world_.timeScale = card.timeScaleBefore;
  world_.setAdShowing("");
  card.closed(finished);
}

void StandInAds::layOut() {
  if (!world_.mainCamera()) return;
  if (card_) layOutCard();
  if (banner_) layOutBanner();
}

void StandInAds::layOutCard() {
  Object cam = world_.mainCamera();
  if (!cam || !card_->root.alive()) return;
  glm::vec2 min, max;
  world_.view(min, max);
  const glm::vec3 a = world_.screenToWorld(min), b = world_.screenToWorld(max);
  // Screen y grows downwards and world y upwards, so the corner with the smaller screen y has the
  // larger world y.
  const glm::vec2 view{b.x - a.x, a.y - b.y};
  Object root = card_->root;
  root.setWorldPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, cam.worldPosition().z + 1});
  root.collider().size = {view.x, view.y, 0.1f};

  Object art = root.child("ad_card_art");
  const glm::vec2 artSize = spriteSize(art.sprite().sprite);
  // The tighter side decides: a view of 10 by 20 and art of 5 by 5 give 0.85 * min(2, 4) = 1.7.
  const float fit = kCardShare * std::min(view.x / artSize.x, view.y / artSize.y);
  art.setScale({fit, fit, 1});
  art.setPosition({0, 0, -0.1f});

  Object close = root.child("ad_close");
  const glm::vec2 closeSize = spriteSize(close.sprite().sprite);
  const float side = kCloseShare * view.y;
  const float s = side / closeSize.y;
  close.setScale({s, s, 1});
  close.collider().size = {closeSize.x, closeSize.y, 0.1f};
  // The button's centre sits 0.7 of its side in from the art's top right corner, which leaves 0.2
  // of a side between edge and button. In a view 10 high the side is 1.2 and the gap 0.24.
  close.setPosition({artSize.x * fit / 2 - side * 0.7f, artSize.y * fit / 2 - side * 0.7f, -0.5f});
}

// ---------------------------------------------------------------- the banner

void StandInAds::showBanner(const void* banner, BannerSize size, AdPosition position) {
  // A new banner takes the place of the shown one, and both use the same art object.
  banner_ = ShownBanner{banner, size, position};
  if (!bannerArt_.alive()) {
    bannerArt_ = artObject(world_, "ad_banner", "common/ad_banner", kBannerOrder);
    bannerArt_.keepAcrossLoads();
  }
  layOutBanner();
}

void StandInAds::hideBanner(const void* banner) {
  // Only the banner on screen can take it down, so a replaced banner that is hidden or destroyed
  // later leaves its successor alone.
  if (!banner_ || banner_->banner != banner) return;
  banner_.reset();
  bannerArt_.destroy();
  bannerArt_ = {};
  world_.setBannerBox(std::nullopt);
}

void StandInAds::layOutBanner() {
  Object cam = world_.mainCamera();
  if (!cam) return;
  glm::vec2 min, max;
  world_.view(min, max);
  const float h = (max.y - min.y) * kBannerHeight;
  const float w =
      banner_->size == BannerSize::smart ? max.x - min.x : (max.y - min.y) * kBannerWidth;
  const AdPosition p = banner_->position;
  // Centred unless the position names a side. In a 360 by 640 view starting at 0, a standard
  // banner at the top right gets the box 147, 0, 360, 34.
  float left = (min.x + max.x - w) / 2;
  if (p == AdPosition::topLeft || p == AdPosition::bottomLeft) left = min.x;
  if (p == AdPosition::topRight || p == AdPosition::bottomRight) left = max.x - w;
  const bool bottom =
      p == AdPosition::bottom || p == AdPosition::bottomLeft || p == AdPosition::bottomRight;
  const float top = bottom ? max.y - h : min.y;
  const glm::vec4 box = glm::round(glm::vec4(left, top, left + w, top + h));
  world_.setBannerBox(box);

  const glm::vec3 a = world_.screenToWorld({box.x, box.y}),
                  b = world_.screenToWorld({box.z, box.w});
  const glm::vec2 size = spriteSize(bannerArt_.sprite().sprite);
  bannerArt_.setWorldPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, cam.worldPosition().z + 1.5f});
  bannerArt_.setScale({(b.x - a.x) / size.x, (a.y - b.y) / size.y, 1});
}

}  // namespace sm
