// Stored savable-set text: it either reads, or is kept aside whole under a key the error names
// while the set goes on with what could be read. Reading never throws.
#include "app/GameTypes.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/persistence/Prefs.h"
#include "game/persistence/SavableSetSerializer.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace {

const std::string kKey = "fuzz-set";

// The last quoted name in the error line: where the text was kept.
std::string AsideKey(const std::string& line) {
    const size_t end = line.rfind('"');
    const size_t start = end == std::string::npos || end == 0 ? std::string::npos : line.rfind('"', end - 1);
    if (start == std::string::npos) fuzz::Finding("the error names no key the text was kept under: " + line);
    return line.substr(start + 1, end - start - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::QuietLog log;
    static const bool registered = (gatefall::RegisterAllTypes(), true);
    (void)registered;
    auto store = std::make_shared<engine::MemoryPrefsStore>();
    Prefs::UseStore(store);
    log.Clear();
    const std::string text = fuzz::Text(data, size);
    Prefs::SetString(kKey, text);
    try {
        SaveSystem::Internal::SavableSetSerializer(kKey).Deserialize();
    } catch (const std::exception& error) {
        fuzz::Finding(std::string("reading stored text threw: ") + error.what());
    }
    for (const std::string& line : log.Errors()) {
        if (line.find("\"" + kKey + "\"") == std::string::npos) fuzz::Finding("the error does not name the key: " + line);
        if (Prefs::GetString(AsideKey(line), "") != text) fuzz::Finding("unreadable text was not kept whole: " + line);
    }
    Prefs::UseStore(nullptr);
    return 0;
}
