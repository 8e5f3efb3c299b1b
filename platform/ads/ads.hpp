#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sm {

// A list of handlers; `connect` gives a number that `disconnect` takes back.
template <class... A>
class Signal {
 public:
  int connect(std::function<void(A...)> f) {
    handlers_[next_] = std::move(f);
    return next_++;
  }
  void disconnect(int id) { handlers_.erase(id); }
  void operator()(A... a) const {
    auto copy = handlers_;  // a handler may disconnect itself
    for (auto& [id, f] : copy) f(a...);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::map<int, std::function<void(A...)>> handlers_;
  int next_ = 1;
};

struct AdRequest {
  bool childDirected = false;
};

enum class BannerSize { standard, smart };
enum class AdPosition { top, bottom, topLeft, topRight, bottomLeft, bottomRight };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load(const AdRequest& request) = 0;  // a loaded banner shows itself
  virtual void hide() = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  Signal<> onLoaded;
  Signal<const std::string&> onFailedToLoad;
  Signal<> onOpened;
  Signal<> onClosed;
  Signal<> onLeftApplication;
};

// One rewarded-video object for the whole process.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void load(const AdRequest& request, const std::string& adId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  Signal<> onLoaded;
  Signal<const std::string&> onFailedToLoad;
  Signal<> onOpened;
  Signal<> onStarted;
  Signal<> onClosed;
  Signal<const std::string&, double> onRewarded;
  Signal<> onLeftApplication;
};

// The mobile-ads service. Its events may come outside the frame loop.
class MobileAds {
 public:
  virtual ~MobileAds() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<BannerView> banner(const std::string& adId, BannerSize size,
                                             AdPosition position) = 0;
  virtual std::unique_ptr<Interstitial> interstitial(const std::string& adId) = 0;
  virtual RewardedVideo& rewardedVideo() = 0;
};

enum class ShowResult { finished, skipped, failed };

// The video-ads service. Results come in the frame loop.
class VideoAds {
 public:
  virtual ~VideoAds() = default;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isReady() const = 0;  // the default placement
  virtual bool isReady(const std::string& placement) const = 0;
  virtual void show() = 0;  // the default placement, no result
  virtual void show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
};

}  // namespace sm
