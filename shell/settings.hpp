#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace sm {

// A settings file that cannot be used: the message gives file, line and name.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The ids the ad services know this game by.
struct AdIds {
  std::string app;
  std::string banner;
  std::string interstitial;
  std::string rewarded;
  std::string videoGame;
};

// What settings.yaml holds: whether ads show, their ids, and where each link goes.
struct Settings {
  bool adsOn = true;
  AdIds ads;
  std::map<std::string, std::string> links;

  // The address of a named link; throws Missing for a name the file does not give.
  const std::string& link(const std::string& name) const;

  // Reads and checks the file; throws SettingsError.
  static Settings read(const std::filesystem::path& file);
};

// The settings of the running game; defaults until a game has read its file.
const Settings& settings();
void useSettings(Settings s);

}  // namespace sm
