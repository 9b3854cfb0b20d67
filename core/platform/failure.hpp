#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

namespace dmd {

/// Ends a computation. The text is one line that starts in lower case and has no full stop.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Joins words and numbers into a message.
template <typename... Pieces>
std::string text(const Pieces&... pieces) {
  std::ostringstream joined;
  (joined << ... << pieces);
  return joined.str();
}

}  // namespace dmd
