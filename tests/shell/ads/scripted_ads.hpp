/*
 * Plays both ad services for the tests. A load is recorded at once and its answer queued; deliver
 * later runs the queue and calls the success or failure side. Shows skip the queue and take effect
 * inside the call. The banners and interstitials handed out keep a reference to this object, so it
 * must outlive them.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.hpp"

namespace sm {

// Ad services that do what a test says. Loads are answered between frames (`deliver`): they
// fail while `failWith` holds a message and work otherwise. Every request is kept.
class ScriptedAds : public MobileAds, public VideoAds {
 public:
  struct Load {
    std::string what;  // "banner", "interstitial" or "rewarded"
    bool childDirected;
    // The value of now when the load was asked for, in seconds, from which tests measure the gaps
    // between reloads.
    double at;
  };
  std::vector<Load> loads;
  // Read when an answer is delivered and not when the load is asked for, so setting it also fails
  // loads already waiting.
  std::optional<std::string> failWith;
  bool placementReady = false;
  ShowResult result = ShowResult::finished;
  int interstitialShows = 0, rewardedShows = 0, videoShows = 0;
  std::vector<std::string> placementsShown;
  double now = 0;  // set by the test's clock

  struct Banner : BannerView {
    ScriptedAds& ads;
    BannerSize size;
    AdPosition position;
    bool loaded = false, hidden = false;
    Banner(ScriptedAds& a, BannerSize s, AdPosition p) : ads(a), size(s), position(p) {}
    // banners_ holds plain pointers, so a banner takes itself out before it goes; otherwise
    // shownBanner would read freed memory.
    ~Banner() override { std::erase(ads.banners_, this); }
    void load(const AdRequest& r) override {
      // A banner replaced before its answer comes is gone by then.
      auto alive = std::weak_ptr<bool>(alive_);
      // The failure side is empty: a failed banner simply stays unloaded and no one is told.
      ads.asked(
          "banner", r,
          [this, alive] {
            if (!alive.expired()) loaded = true;
          },
          [](const std::string&) {});
    }
    void hide() override { hidden = true; }
    void show() override { hidden = false; }
    // Only hides the banner; it stays in the list until its owner lets go of it.
    void destroy() override { hidden = true; }
    // The only strong reference. Queued answers hold weak ones, which expire with the banner, so a
    // late answer does not touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  struct ScriptedInterstitial : Interstitial {
    ScriptedAds& ads;
    bool loaded = false;
    explicit ScriptedInterstitial(ScriptedAds& a) : ads(a) {}
    void load(const AdRequest& r) override {
      auto alive = std::weak_ptr<bool>(alive_);
      ads.asked(
          "interstitial", r,
          [this, alive] {
            if (alive.expired()) return;
            loaded = true;
            onLoaded();
          },
          [this, alive](const std::string& m) {
            if (!alive.expired()) onFailedToLoad(m);
          });
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
      // Cleared before the handlers run, so an onOpened handler that checks isLoaded already gets
      // false.
      loaded = false;
      ++ads.interstitialShows;
      onOpened();
    }
    void destroy() override {}
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  struct Rewarded : RewardedVideo {
    ScriptedAds& ads;
    bool loaded = false;
    explicit Rewarded(ScriptedAds& a) : ads(a) {}
    void load(const AdRequest& r, const std::string&) override {
      // Needs no alive check: the rewarded video and the queue are members of the same object.
      ads.asked(
          "rewarded", r,
          [this] {
            loaded = true;
            onLoaded();
          },
          [this](const std::string& m) { onFailedToLoad(m); });
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
      loaded = false;
      ++ads.rewardedShows;
      // Opening and starting are reported within the show, but the reward is not; a test raises
      // onRewarded itself.
      onOpened();
      onStarted();
    }
  };

  // The banner that shows now: the last one loaded and not hidden.
  const Banner* shownBanner() const {
    // Searches from the newest back. If a second banner is still waiting for its answer, an older
    // one that is loaded and not hidden is returned.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
      if ((*it)->loaded && !(*it)->hidden) return *it;
    return nullptr;
  }

  // Answers every load asked for so far.
  void deliver() {
    // The queue is moved out first because an answer may ask for a new load. That load joins
    // pending_ and waits for the next deliver, where appending during the loop would break its
    // iterators.
    auto due = std::move(pending_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    pending_.clear();
    for (auto& f : due) f();
  }

  int count(const std::string& what) const {
    return static_cast<int>(
        std::count_if(loads.begin(), loads.end(), [&](const Load& l) { return l.what == what; }));
  }

  void initialize(const std::string&) override {}
  std::unique_ptr<BannerView> banner(const std::string&, BannerSize s, AdPosition p) override {
    auto b = std::make_unique<Banner>(*this, s, p);
    // Recorded before ownership passes to the caller.
    banners_.push_back(b.get());
    return b;
  }
  std::unique_ptr<Interstitial> interstitial(const std::string&) override {
    return std::make_unique<ScriptedInterstitial>(*this);
  }
  // Each caller gets the same object, so their handlers gather on it.
  RewardedVideo& rewardedVideo() override { return rewarded; }

  void initialize(const std::string&, bool) override {}
  bool isReady() const override { return placementReady; }
  bool isReady(const std::string&) const override { return placementReady; }
  void show() override { ++videoShows; }
  void show(const std::string& placement, std::function<void(ShowResult)> done) override {
    placementsShown.push_back(placement);
    // Runs before show returns, so the caller hears the result inside its own call.
    done(result);
  }

  Rewarded rewarded{*this};

 private:
  void asked(const std::string& what, const AdRequest& r, const std::function<void()>& works,
             const std::function<void(const std::string&)>& fails) {
    loads.push_back({what, r.childDirected, now});
    // The callbacks are captured by value, since the references passed in may be to temporaries
    // that are gone when deliver runs.
    pending_.push_back([this, works, fails] {
      if (failWith)
        fails(*failWith);
      else
        works();
    });
  }
  std::vector<Banner*> banners_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace sm
