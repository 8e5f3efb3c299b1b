/*
 * Holds integer preferences in a map and mirrors them to a text file. The constructor reads the
 * file through parseLine; setInt changes the map and has write replace the whole file, with keys
 * passed through escape. A file with bad lines is renamed and rewritten from what parsed. A failed
 * save does not throw: the values stay in memory, and the next change tries again.
 */
#include "platform/storage/prefs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/system/log.hpp"

namespace sm {

// The file holds one line per key: the value, a space, then the key with backslash escapes.
namespace {

// A line break inside a key would split its line in two. Spaces need no escape, since parseLine
// cuts at the first space only.
std::string escape(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Reverses escape. A backslash at the end or before an unknown letter fails, and `out` then holds
// only part of the key.
bool unescape(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i == in.size()) return false;
    if (in[i] == '\\')
      out += '\\';
    else if (in[i] == 'n')
      out += '\n';
    else if (in[i] == 'r')
      out += '\r';
    else
      return false;
  }
  return true;
}

// "12 best score" gives the value 12 and the key "best score". `value` may be set even when the
// key then fails, so use neither unless this returns true.
bool parseLine(const std::string& line, std::string& key, int& value) {
  const std::size_t space = line.find(' ');
  if (space == std::string::npos || space == 0) return false;
  const std::string number = line.substr(0, space);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(number.c_str(), &end, 10);
  // errno catches numbers too big for long, *end catches leftovers as in "12x", and the range test
  // matters where long is wider than int.
  if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return unescape(line.substr(space + 1), key);
}

}  // namespace

std::filesystem::path userDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    return std::filesystem::path(x) / "sprinkle-meadow";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::filesystem::path(h) / ".local/share/sprinkle-meadow";
  return std::filesystem::temp_directory_path() / "sprinkle-meadow";
}

Prefs::Prefs(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
  read();
}

int Prefs::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::setInt(const std::string& key, int value) {
  auto it = values_.find(key);
  // Setting the same value again costs no disk write. A new key is stored even when its value
  // equals a caller's fallback.
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  write();
}

void Prefs::read() {
  // file_ is dereferenced unchecked: read is called only by the constructor that sets it.
  std::ifstream in(*file_, std::ios::binary);
  if (!in) return;
  std::string line;
  bool damaged = false;
  while (std::getline(in, line)) {
    std::string key;
    int value;
    // When a key appears twice, the later line wins.
    if (parseLine(line, key, value))
      values_[key] = value;
    else
      damaged = true;
  }
  // A loop that stops short of the end of the file means a read error, which counts as damage too.
  if (!in.eof()) damaged = true;
  if (!damaged) return;
  std::error_code ec;
  std::filesystem::rename(*file_, file_->string() + ".damaged", ec);
  if (log_) log_->warn("preferences were damaged; kept what could be read, set the file aside");
  write();
}

void Prefs::write() {
  if (!file_) return;
  std::ostringstream text;
  for (auto& [k, v] : values_) text << v << ' ' << escape(k) << '\n';
  const std::string data = text.str();
  // The temporary file sits in the same folder, so the rename stays within one filesystem and
  // swaps the files in one step.
  const std::string tmp = file_->string() + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(file_->parent_path(), ec);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  std::size_t done = 0;
  while (ok && done < data.size()) {
    // A write may take only part of the data; the loop goes on from `done`.
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  if (fd >= 0) {
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file. The close below runs even if the sync failed.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
  }
  ok = ok && ::rename(tmp.c_str(), file_->c_str()) == 0;
  if (ok) {
    // Syncing the folder makes the rename itself last. A failure here is ignored, as the new file
    // is already in place.
    int dir = ::open(file_->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return;
  }
  ::unlink(tmp.c_str());
  if (!warned_ && log_) log_->warn("cannot save preferences in " + file_->parent_path().string());
  warned_ = true;
}

}  // namespace sm
