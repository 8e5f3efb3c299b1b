#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "shell/links.hpp"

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

// What settings.yaml holds: whether ads show, their ids, and where the links go.
struct Settings {
  bool adsOn = true;
  AdIds ads;
  Links links;

  // Reads and checks the file; throws SettingsError.
  static Settings read(const std::filesystem::path& file);
};

// The settings of the running game; defaults until a game has read its file.
const Settings& settings();
void useSettings(Settings s);

}  // namespace sm
