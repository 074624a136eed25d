/*
 * Prints the store of the resolved data folder to standard output; a folder that cannot be
 * resolved gives one error line and exit code 2.
 */
#include "app/PrefsDumpCommand.h"

#include "engine/platform/DataFolderError.h"
#include "qa/PrefsDump.h"

#include <iostream>

namespace gatefall {

int RunPrefsDumpCommand(const PrefsDumpOptions& options) {
    try {
        return RunPrefsDump(ResolveDataFolder(options.dataDir), std::cout, std::cerr);
    } catch (const engine::DataFolderError& error) {
        std::cerr << "gatefall prefs dump: " << error.what() << '\n';
        return 2;
    }
}

}  // namespace gatefall
