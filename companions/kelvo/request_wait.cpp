#include "kelvo/request_wait.h"

namespace ostrel::kelvo {

// The numbers wrap only after four thousand million requests; differences keep them ordered.
bool RequestCarriedOut(std::uint32_t number, std::uint32_t carriedOut) {
  return static_cast<std::int32_t>(carriedOut - number) >= 0;
}

std::uint32_t RequestWaitBudget(std::uint32_t number, std::uint32_t carriedOut) {
  return RequestCarriedOut(number - 1, carriedOut) ? RequestDeadline : 0;
}

}  // namespace ostrel::kelvo
