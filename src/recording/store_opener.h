#pragma once
// How a recording handler gets its store object over Gesture.ini: the window opens it for the
// file name as the handler spells it.
#include <functional>
#include <string>

#include "model/gesture_store.h"

namespace ostrel::recording {

using StoreOpener = std::function<model::GestureStore(const std::string& fileName)>;

}  // namespace ostrel::recording
