#pragma once
// A fresh name for something unreadable that is kept aside instead of being overwritten:
// "<name>.unreadable-<local date>-<time>", with "-2", "-3", ... appended while the name is taken.
#include <functional>
#include <string>

namespace engine {

std::string AsideName(const std::string& name, const std::function<bool(const std::string&)>& isTaken);

}  // namespace engine
