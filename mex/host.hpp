#pragma once

// What the gateways and routines ask of the program that hosts them.

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace dmd::mex {

/// The host defines these two, to show a text and a warning in its window.
void print_in_host(const char* text);
void mexWarnMsgTxt(const char* message);

/// Prints a short text in the host's window.
[[gnu::format(printf, 1, 2)]] void mexPrintf(const char* format, ...);

/// Abandons the call with this message, word for word.
[[noreturn]] void mexErrMsgTxt(const std::string& message);

/// Owns no storage, as a host's way of raising an error need not run destructors.
using Message = std::array<char, 512>;

/// Makes a call. If it fails, releases all that it held and returns what the user is to be told.
std::optional<Message> failure_of(const std::function<void()>& call);

/// The text with a capital first letter.
std::string capitalised(std::string text);

}  // namespace dmd::mex
