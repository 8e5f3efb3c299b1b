#pragma once
#include <deque>
#include <string>

namespace sm {

// The debug log: silent unless verbose; keeps only its last lines.
class Log {
 public:
  static constexpr std::size_t kKept = 500;
  void setVerbose(bool v) { verbose_ = v; }
  void line(const std::string& text);
  void warn(const std::string& text);  // always printed
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text) const;

 private:
  bool verbose_ = false;
  std::deque<std::string> lines_;
};

}  // namespace sm
