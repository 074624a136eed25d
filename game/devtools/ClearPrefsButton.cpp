#include "game/devtools/ClearPrefsButton.h"

#include "engine/core/Runtime.h"
#include "game/persistence/Prefs.h"
#include "game/ui/panels/ButtonBinding.h"

void ClearPrefsButton::Awake() { BindClick(*this, GetComponent<engine::Button>(), [this] { Clear(); }, "its own Button"); }

void ClearPrefsButton::Clear() {
    // Prefs raises PrefsChanged, on which the savable sets read the empty store.
    Prefs::DeleteAll();
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->ReloadActiveScene();
}
