#pragma once
#include <string>

#include "platform/ads/ads.hpp"
#include "platform/scene/registry.hpp"

namespace sm {

// Keeps one item locked until a video has been watched for it. The unlock is stored for good as
// 1 under the item object's name and read again whenever the item's scene starts.
class RewardLock : public Script {
 public:
  Object videoIcon;
  SpriteRef videoIconSprite = nullptr;
  SpriteRef lockIcon = nullptr;
  std::string placementId = "rewardedVideo";

  template <class T>
  static void describeLock(Describe<T>& d) {
    d.field("videoIcon", static_cast<Object T::*>(&T::videoIcon))
        .field("lockIcon", static_cast<SpriteRef T::*>(&T::lockIcon));
  }
  void start() override;
  // Stores the unlock and frees the item.
  void storeAndUnlock();

 protected:
  bool storedBefore() const;
  virtual SpriteRef& iconSprite() const = 0;
  virtual void unlock() = 0;
  virtual void lockedAtStart() {}
};

// A lock on a UI button on its own object.
class ButtonLock : public RewardLock {
 protected:
  SpriteRef& iconSprite() const override;
  void unlock() override;
  UiButton& myButton() const { return object().uiButton(); }
};

// A lock on a sprite item with a box collider and a sprite button.
class SpriteItemLock : public RewardLock {
 public:
  Object RewardedPopUp;
  template <class T>
  static void describeLock(Describe<T>& d) {
    RewardLock::describeLock(d);
    d.field("RewardedPopUp", static_cast<Object T::*>(&T::RewardedPopUp));
  }

 protected:
  SpriteRef& iconSprite() const override;
  void unlock() override;
  void playPopUp(Object animated, const std::string& state) const;
  SpriteRenderer& gameObjectRenderer() const { return object().sprite(); }
  BoxCollider& myBoxCollider() const { return object().collider(); }
};

// An active lock's way to a video: the shared rewarded video when one is loaded, else the
// video-ads placement. Its failure handler is detached when the lock goes.
class RewardedOffer {
 public:
  explicit RewardedOffer(RewardLock& lock) : lock_(lock) {}
  ~RewardedOffer();
  void attach();
  void RequestRewardBasedVideo();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  static void HandleShowResult(World& world, Object item, const std::string& key,
                               ShowResult result);
  bool rewardedLoaded() const;
  bool placementReady() const;
  void showRewarded();
  void showPlacement();
  void reloadWhenDue();
  bool has_requested = false;

 private:
  RewardLock& lock_;
  int failureHandler_ = 0;
};

class Tamsel_Rewarded_Canvas : public ButtonLock {
 public:
  static void describe(Describe<Tamsel_Rewarded_Canvas>& d) { describeLock(d); }
  void start() override;
  void update() override;
  void ShowAd();

 private:
  void lockedAtStart() override;
  RewardedOffer offer_{*this};
};

class Tamsel_Rewarded_Glint : public SpriteItemLock {
 public:
  static void describe(Describe<Tamsel_Rewarded_Glint>& d) { describeLock(d); }
  void start() override;
  void update() override;
  void onMouseDown() override;
  bool adAvailable = false;

 private:
  RewardedOffer offer_{*this};
};

// Shows the lock on a UI button; the scene decides when the button can be used.
class Tamsel_Canvas : public ButtonLock {
 public:
  static void describe(Describe<Tamsel_Canvas>& d) { describeLock(d); }
  void update() override;
  void ShowAd() {}  // a locked button of this kind does nothing when clicked

 private:
  void lockedAtStart() override;
};

// Shows the lock on a sprite item, always dimmed; only its stored key unlocks it.
class Tamsel_Rewaded_vieo_Glint_finalFont : public SpriteItemLock {
 public:
  static void describe(Describe<Tamsel_Rewaded_vieo_Glint_finalFont>& d) { describeLock(d); }
  void update() override;
  void onMouseDown() override;

 private:
  void unlock() override;
};

}  // namespace sm
