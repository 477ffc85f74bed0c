#include "toolkit/error.h"

namespace ostrel::toolkit {

void RaiseError(const std::string& messageUtf8) { throw Error(messageUtf8); }

}  // namespace ostrel::toolkit
