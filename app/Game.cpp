#include "app/Game.h"

#include "app/Options.h"
#include "app/PlaySession.h"
#include "game/persistence/PrefsDump.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace gatefall {

int RunGame(int argc, char** argv) {
    CLI::App app{"Gatefall: drop the balls, pass the gates, fill the cup."};
    app.set_version_flag("--version", std::string(GF_VERSION));

    PlayOptions play;
    app.add_flag("--headless", play.headless, "Run without a window at a fixed 1/60 s frame");
    app.add_option("--frames", play.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", play.seconds, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", play.seed, "Seed of the one random generator");
    app.add_option("--data-dir", play.dataDir, "Folder of the stored progress and settings");
    app.add_option("--assets", play.assets, "Folder the asset store reads from");
    app.add_option("--trace", play.trace, "Write every delivered event as a JSON line to FILE (- for standard output)");
    app.add_option("--script", play.script, "Replay the timed actions of a JSON script");
    app.add_option("--screenshot", play.screenshot, "Write the last frame to a PNG file");

    PrefsDumpOptions dump;
    CLI::App* prefs = app.add_subcommand("prefs", "Look at the stored progress and settings")->require_subcommand(1);
    CLI::App* prefsDump = prefs->add_subcommand("dump", "Print every stored key with its kind and value");
    prefsDump->add_option("--data-dir", dump.dataDir, "Folder of the store (default: the game's per-user folder)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << "gatefall: " << error.what() << " (gatefall --help lists the options)\n";
        return 2;
    }
    if (prefsDump->parsed()) return RunPrefsDump(dump.dataDir, std::cout, std::cerr);
    play.assets = ResolveAssetsFolder(play.assets, argv[0]);
    return RunPlay(play);
}

}  // namespace gatefall
