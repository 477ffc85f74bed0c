/*
 * Refuses to replace a combo item: SetItem raises an error, changing nothing.
 */
#include "shell/list_rows_adapter.h"

#include "toolkit/error.h"

namespace ostrel::shell {

void ComboBoxRows::SetItem(std::int32_t, const std::string&) {
  toolkit::RaiseError("The catalogue's items are never replaced in place");
}

}  // namespace ostrel::shell
