/*
 * Builds, throws and renders errors whose message may quote user data in another encoding.
 */
#include "toolkit/error.h"

namespace ostrel::toolkit {

Error::Error(const std::string& messageUtf8)
    : std::runtime_error(messageUtf8), before_(messageUtf8) {}

// The base is initialised first, so the full text is joined before the parts are moved from.
Error::Error(std::string beforeUtf8, std::string userData, std::string afterUtf8)
    : std::runtime_error(beforeUtf8 + userData + afterUtf8),
      before_(std::move(beforeUtf8)),
      userData_(std::move(userData)),
      after_(std::move(afterUtf8)) {}

std::string Error::Message(const UserTextDecoder& decode) const {
  // An empty quote never reaches decode, so a plain message works even with an empty decoder.
  return userData_.empty() ? before_ + after_ : before_ + decode(userData_) + after_;
}

void RaiseError(const std::string& messageUtf8) { throw Error(messageUtf8); }

void RaiseError(std::string beforeUtf8, std::string userData, std::string afterUtf8) {
  throw Error(std::move(beforeUtf8), std::move(userData), std::move(afterUtf8));
}

}  // namespace ostrel::toolkit
