#include "game/util/Culture.h"

#include "engine/platform/NumberFormat.h"

namespace Quarn::Utils {

std::string Culture::CurrentName() { return engine::NumberFormat::CurrentCulture(); }

bool Culture::SetCurrent(std::string_view name) { return engine::NumberFormat::SetCulture(name); }

Culture::Scope::Scope(std::string_view name) : previous_(CurrentName()) { SetCurrent(name); }

// Restores whatever was current, even the root culture that SetCurrent would not accept by name.
Culture::Scope::~Scope() { engine::NumberFormat::RestoreCulture(previous_); }

}  // namespace Quarn::Utils
