#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sm {

class Log;

// Integer preferences. With a file, every change is written at once through a temporary file,
// sync and rename, so a kill leaves the old values or the new. A damaged file is set aside and
// what could be read of it is kept; an unwritable folder gives one warning and play goes on.
class Prefs {
 public:
  Prefs() = default;  // in memory only
  explicit Prefs(std::filesystem::path file, Log* log = nullptr);

  int getInt(const std::string& key, int fallback = 0) const;
  void setInt(const std::string& key, int value);
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  const std::map<std::string, int>& all() const { return values_; }

 private:
  void read();
  void write();
  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  std::map<std::string, int> values_;
  bool warned_ = false;
};

// The user's data folder for the game: $XDG_DATA_HOME or ~/.local/share, then sprinkle-meadow.
std::filesystem::path userDataDir();

}  // namespace sm
