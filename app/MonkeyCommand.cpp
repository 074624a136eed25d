#include "app/MonkeyCommand.h"

#include "qa/Monkey.h"

#include <iostream>

namespace gatefall {

int RunMonkeyCommand(const MonkeyCommandOptions& options) {
    MonkeyOptions monkey;
    // Each script is played by this very program, so the run tests the build it comes with.
    std::error_code error;
    monkey.gatefall = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "gatefall: cannot find this program's own file (/proc/self/exe): " << error.message() << "\n";
        return 2;
    }
    monkey.assets = options.assets;
    monkey.scripts = options.scripts;
    monkey.seed = options.seed;
    monkey.only = options.only;
    monkey.workers = options.workers;
    monkey.keep = options.keep;
    return RunMonkey(monkey);
}

}  // namespace gatefall
