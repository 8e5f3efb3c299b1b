/*
 * Keeps items locked and frees them once a video has been shown or their key is already stored.
 * start() reads the key and either unlocks at once or lets the lock prepare its click. Two of the
 * locks own a RewardedOffer, which they ask each frame to reload and to say what can be shown, so
 * that icon and button follow. Both ways to a video end in storeAndUnlock, and unlock removes the
 * script itself. The other two locks start no video and open when the stored key is found at
 * start.
 */
#include "shell/ads/reward_locks.hpp"

#include <algorithm>

#include "platform/scene/world.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/glint_button.hpp"

namespace sm {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDark{0.23529412f, 0.19607843f, 0.19607843f, 1};
constexpr Color kHalfSeen{1, 1, 1, 0.5f};

// The object itself, or the first below it that has an animator.
Object firstAnimated(Object o) {
  // Depth first: everything below one child is searched before the next child, and an empty object
  // comes back when nothing has an animator.
  if (o.world().data(o).animator) return o;
  for (Object c : o.children())
    if (Object found = firstAnimated(c)) return found;
  return {};
}

const char* const kFailedLine =
    "---------------------------------Video failed to show-------------------------------------";
const char* const kSkippedLine =
    "------------------------Video was skipped - Do NOT reward the "
    "player-------------------------------";
const char* const kFinishedLine =
    "-----------------------------Video completed - Offer a reward to the "
    "player-----------------------";

}  // namespace

// The click handler a button lock puts on its button; it reaches the lock only while it lives.
struct LockClick {
  // Holds the item, not the lock: the click looks the script up at each press and does nothing
  // once it is gone.
  Object item;
  void (*click)(Object item);
  void operator()() const { click(item); }
};

// ---------------------------------------------------------------- every lock

void RewardLock::start() {
  // Read before anything else, because unlock() destroys the icon and the update() of a lock
  // overwrites the sprite shown on it.
  videoIconSprite = iconSprite();
  if (storedBefore())
    unlock();
  else
    lockedAtStart();
}

bool RewardLock::storedBefore() const {
  // The key is the bare object name, so items with the same name share one unlock, and renaming an
  // item loses its stored one. Only the value 1 counts.
  return world().prefs().getInt(object().name()) == 1;
}

void RewardLock::storeAndUnlock() {
  world().prefs().setInt(object().name(), 1);
  unlock();
}

SpriteRef& ButtonLock::iconSprite() const {
  return videoIcon.image().sprite;
}

void ButtonLock::unlock() {
  // Having its own type lets the lock's handler be picked out from the others on the button, which
  // stay. When start() unlocks, none has been added yet and nothing is erased.
  std::erase_if(myButton().onClick, [this](const std::function<void()>& f) {
    const LockClick* c = f.target<LockClick>();
    return c && c->item == object();
  });
  world().destroyScript(*this);
  videoIcon.destroy();
  myButton().interactable = true;
}

SpriteRef& SpriteItemLock::iconSprite() const {
  return videoIcon.sprite().sprite;
}

void SpriteItemLock::unlock() {
  world().destroyScript(*this);
  videoIcon.destroy();
  videoIcon = {};
  myBoxCollider().enabled = true;
  object().script<GlintButton>().setEnabled(true);
}

void SpriteItemLock::playPopUp(Object animated, const std::string& state) const {
  Animator& a = animated.animator();
  a.enabled = true;
  a.rebind();
  a.play(state);
}

// ---------------------------------------------------------------- the way to a video

RewardedOffer::~RewardedOffer() {
  // The offer is a member of the concrete lock, so it is destroyed before the RewardLock base that
  // lock_ refers to. A handler id of 0 means attach() made no connection.
  MobileAds* ads = lock_.object().world().mobileAds();
  if (ads && failureHandler_) ads->rewardedVideo().onFailedToLoad.disconnect(failureHandler_);
}

void RewardedOffer::attach() {
  if (MobileAds* ads = lock_.world().mobileAds())
    failureHandler_ = ads->rewardedVideo().onFailedToLoad.connect(
        [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
}

void RewardedOffer::RequestRewardBasedVideo() {
  loadRewardedVideo(lock_.world());
  has_requested = true;
}

void RewardedOffer::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  World& w = lock_.world();
  w.log().line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // Every attached offer hears a failure of the shared video, but the shared Reload ignores
  // further ones while a load is already waiting.
  rewardedReload().failed(w.realTime());
}

void RewardedOffer::reloadWhenDue() {
  reloadRewardedWhenDue(lock_.world());
}

bool RewardedOffer::rewardedLoaded() const {
  MobileAds* ads = lock_.world().mobileAds();
  return ads && ads->rewardedVideo().isLoaded();
}

bool RewardedOffer::placementReady() const {
  VideoAds* video = lock_.world().videoAds();
  return video && video->isReady(lock_.placementId);
}

// Unlocked as soon as the video is on screen: nothing waits for its end.
void RewardedOffer::showRewarded() {
  lock_.world().mobileAds()->rewardedVideo().show();
  lock_.storeAndUnlock();
}

void RewardedOffer::showPlacement() {
  World& w = lock_.world();
  // The callback captures the item and its key instead of the lock, since the scene and the script
  // may be gone when the video ends.
  w.videoAds()->show(lock_.placementId, [&w, item = lock_.object(), key = lock_.object().name()](
                                            ShowResult r) { HandleShowResult(w, item, key, r); });
}

// A finished video is stored even when its item's scene has gone meanwhile.
void RewardedOffer::HandleShowResult(World& w, Object item, const std::string& key,
                                     ShowResult result) {
  switch (result) {
    case ShowResult::failed:
      w.log().warn(kFailedLine);
      return;
    case ShowResult::skipped:
      w.log().warn(kSkippedLine);
      return;
    case ShowResult::finished:
      w.log().line(kFinishedLine);
      // Stored before the item is looked at, so the unlock is kept even if the item is dead or has
      // no lock any more.
      w.prefs().setInt(key, 1);
      if (item.alive())
        if (RewardLock* lock = item.findScript<RewardLock>()) lock->storeAndUnlock();
      return;
  }
}

// ---------------------------------------------------------------- the four locks

void Tamsel_Rewarded_Canvas::start() {
  // Attached before the request, so that a failure of this first load is heard. The base start()
  // comes last because it may already unlock the item.
  offer_.attach();
  offer_.RequestRewardBasedVideo();
  RewardLock::start();
}

void Tamsel_Rewarded_Canvas::lockedAtStart() {
  myButton().onClick.push_back(LockClick{object(), [](Object item) {
                                           if (auto* l = item.findScript<Tamsel_Rewarded_Canvas>())
                                             l->ShowAd();
                                         }});
}

void Tamsel_Rewarded_Canvas::update() {
  offer_.reloadWhenDue();
  // Set anew each frame, so a click can get through only while one of the two sources had a video.
  // The icon below reads this result, hence the order.
  myButton().interactable = offer_.placementReady() || offer_.rewardedLoaded();
  iconSprite() = myButton().interactable ? videoIconSprite : lockIcon;
}

void Tamsel_Rewarded_Canvas::ShowAd() {
  if (offer_.rewardedLoaded())
    offer_.showRewarded();
  else
    offer_.showPlacement();
}

void Tamsel_Rewarded_Glint::start() {
  offer_.attach();
  offer_.RequestRewardBasedVideo();
  RewardLock::start();
}

void Tamsel_Rewarded_Glint::update() {
  offer_.reloadWhenDue();
  if (!object().hasCollider()) return;
  // Kept for onMouseDown, which therefore decides by the placement's state at the last update,
  // while the rewarded video is asked again at the press.
  adAvailable = offer_.placementReady();
  const bool video = adAvailable || offer_.rewardedLoaded();
  iconSprite() = video ? videoIconSprite : lockIcon;
  gameObjectRenderer().color = video ? kWhite : kDark;
}

void Tamsel_Rewarded_Glint::onMouseDown() {
  world().log().line("Clicked");
  // The rewarded video goes first, then the placement, and the pop-up appears when neither has
  // anything to show.
  if (offer_.has_requested && offer_.rewardedLoaded())
    offer_.showRewarded();
  else if (adAvailable)
    offer_.showPlacement();
  else
    playPopUp(RewardedPopUp, "RewardedPop");
}

void Tamsel_Canvas::lockedAtStart() {
  myButton().onClick.push_back(LockClick{object(), [](Object item) {
                                           if (auto* l = item.findScript<Tamsel_Canvas>())
                                             l->ShowAd();
                                         }});
}

void Tamsel_Canvas::update() {
  iconSprite() = myButton().interactable ? videoIconSprite : lockIcon;
}

void Tamsel_Rewaded_vieo_Glint_finalFont::update() {
  // An item without a collider keeps its icon and colour as they are.
  if (!object().hasCollider()) return;
  iconSprite() = lockIcon;
  gameObjectRenderer().color = kHalfSeen;
}

void Tamsel_Rewaded_vieo_Glint_finalFont::onMouseDown() {
  world().log().line("Clicked");
  playPopUp(firstAnimated(RewardedPopUp), "RewadedTxt");
}

void Tamsel_Rewaded_vieo_Glint_finalFont::unlock() {
  // update() dims the sprite each frame, so full colour has to be put back as the lock goes.
  gameObjectRenderer().color = kWhite;
  SpriteItemLock::unlock();
}

}  // namespace sm
