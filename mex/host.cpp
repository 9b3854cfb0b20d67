#include "mex/host.hpp"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string_view>

#include "core/platform/failure.hpp"

namespace dmd::mex {
namespace {

struct Abandoned : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Message message_of(std::string_view text) {
  Message message{};
  text.copy(message.data(), message.size() - 1);
  return message;
}

}  // namespace

void mexPrintf(const char* format, ...) {
  Message text{};
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  print_in_host(text.data());
}

void mexErrMsgTxt(const std::string& message) {
  throw Abandoned(message);
}

std::optional<Message> failure_of(const std::function<void()>& call) {
  try {
    call();
    return std::nullopt;
  } catch (const Abandoned& abandoned) {
    return message_of(abandoned.what());
  } catch (const Failure& failure) {
    return message_of(capitalised(failure.what()) + ".");
  } catch (const std::bad_alloc&) {
    return message_of("Couldn't allocate required memory.");
  }
}

std::string capitalised(std::string text) {
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace dmd::mex
