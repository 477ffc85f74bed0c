#pragma once
// How long an export of the hook library waits for its request to be carried out on the hook
// thread. The exports run on the program's window thread, at a toggle of the trigger and at the
// program's end, so a stalled hook thread must never hold them: each wait has a deadline, and
// past it the export answers that the request is not done (as it answers when an install
// fails) while the request stays queued for the thread. Once one request has gone unanswered,
// the next ones do not wait at all until the thread has caught up: at the end the program calls
// two exports in a row and should end within one deadline. Requests are numbered from 1 in the
// order they are posted; the thread publishes the number of the last one it carried out.
#include <cstdint>

namespace ostrel::kelvo {

// Milliseconds; an install or removal takes well under one on a thread that answers.
inline constexpr std::uint32_t RequestDeadline = 2000;

// How long to wait for request `number`, with `carriedOut` the last request done when it was
// posted: the whole deadline when every earlier one was done, nothing while one is still queued.
std::uint32_t RequestWaitBudget(std::uint32_t number, std::uint32_t carriedOut);

// Whether request `number` has been carried out, with `carriedOut` the last one done.
bool RequestCarriedOut(std::uint32_t number, std::uint32_t carriedOut);

}  // namespace ostrel::kelvo
