/*
 * Turns the argument list into one Command. CLI11 writes most option values straight into the
 * option structs of a local Command. Once parsing has succeeded, a second pass looks up the log
 * level, finds the assets folders and picks the kind of run. The play options sit on the app
 * itself, while the other runs are subcommands with options of their own. A line that is answered
 * at once returns before the second pass, so its kind stays Answered and its assets are never
 * looked for.
 */
#include "app/CommandLine.h"

#include "game/levels/LevelIndex.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <map>

namespace gatefall {
namespace {

// Seconds of game time: nan or infinity would never be reached.
const CLI::Validator kFiniteSeconds(
    [](std::string& text) -> std::string {
        // CLI11 takes an empty result as a pass and any other text as the error. The test for
        // negatives alone would let nan through, because nan < 0 is false.
        double seconds = 0;
        if (!CLI::detail::lexical_cast(text, seconds) || !std::isfinite(seconds) || seconds < 0)
            return "expected a finite number of seconds, 0 or more, found " + text;
        return "";
    },
    "SECONDS");

// Used twice: to check the value of --log-level and, after parsing, to turn it into a level. The
// error text below and the option's help spell the names out again, so a new level has to be added
// there too.
const std::map<std::string, engine::LogLevel> kLogLevels = {
    {"debug", engine::LogLevel::Debug}, {"log", engine::LogLevel::Log},
    {"warning", engine::LogLevel::Warning}, {"error", engine::LogLevel::Error}};

const CLI::Validator kLogLevelName(
    [](std::string& text) -> std::string {
        return kLogLevels.count(text) ? "" : "expected debug, log, warning or error, found " + text;
    },
    "LEVEL");

// Both options are bound by reference and filled while parsing, so the arguments must live until
// then. Each command passes a set of its own: "gatefall --seed 3 soak" sets the play seed and
// leaves the soak's at 0, while "gatefall soak --seed 3" sets the soak's.
void AddRuntimeArguments(CLI::App& command, RuntimeArguments& arguments) {
    command.add_option("--seed", arguments.seed, "Seed of the one random generator");
    command.add_option("--assets", arguments.assets, "Folder the asset store reads from");
}

}  // namespace

Command CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Command command;
    CLI::App app{"Gatefall: drop the balls, pass the gates, fill the cup."};
    app.set_version_flag("--version", std::string(GF_VERSION));
    // Kept as text so that empty can mean "not given", which leaves the command's level unset. The
    // option belongs to the app and not to the subcommands, so it goes before a subcommand's name.
    std::string logLevel;
    app.add_option("--log-level", logLevel, "Lowest level of log lines shown: debug, log (default), warning or error")
        ->check(kLogLevelName);

    PlayOptions& play = command.play;
    RuntimeArguments playRuntime;
    app.add_flag("--headless", play.headless, "Run without a window at a fixed 1/60 s frame");
    app.add_flag("--developer", play.developer, "Switch developer mode on (stored), which shows the developer panel's controls such as the level slider");
    // 0 is accepted: the play session compares the frame count with the bound before each frame,
    // so such a run ends without playing one.
    app.add_option("--frames", play.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", play.seconds, "Stop after this many seconds of game time")->check(kFiniteSeconds);
    AddRuntimeArguments(app, playRuntime);
    // Past the last level the game can number and advance from, the index would overflow.
    app.add_option("--level", play.level, "Play from this level (0-based): stored as the saved level index first")
        ->check(CLI::Range(0, LevelIndex::kLast));
    app.add_option("--frame-times", play.frameTimes, "Every N frames, a line with the balls in play and the frame times")
        ->check(CLI::PositiveNumber);
    // The session treats a mode other than "shipped" and "off" as "all", so without this check a
    // misspelt word would switch every effect on.
    app.add_option("--screen-effects", play.screenEffects,
                   "The screen effects as shipped, every one of them on (all) or none (off), for this run only")
        ->check(CLI::IsMember({"shipped", "all", "off"}));
    app.add_option("--data-dir", play.dataDir, "Folder of the stored progress and settings");
    app.add_option("--trace", play.trace, "Write every delivered event as a JSON line to FILE (- for standard output)");
    app.add_option("--script", play.script, "Replay the timed actions of a JSON script");
    app.add_option("--screenshot", play.screenshot, "Write the last frame to a PNG file");
    // CheckLanguageName returns an empty string for a known name, which is what a CLI11 validator
    // must return to pass.
    app.add_option("--language", play.language, "Play as if the device were set to this language (German, Russian, ...)")
        ->check(CLI::Validator(CheckLanguageName, "NAME"));
    app.add_option("--scene", play.scene, "Start this scene of the assets instead of scenes/main.json");
    // The callback runs inside app.parse, and the ValidationError it throws is a ParseError. A
    // malformed rectangle therefore ends in the last catch below, with one line on err and exit
    // code 2, like any other bad option.
    app.add_option_function<std::string>(
        "--safe-area",
        [&play](const std::string& text) {
            play.safeArea = ParseSafeArea(text);
            if (!play.safeArea) throw CLI::ValidationError("--safe-area", "expected x,y,width,height in pixels, e.g. 0,60,540,840");
        },
        "Simulate a phone's safe area (x,y,width,height in pixels, origin bottom left)");
    app.add_option_function<std::string>(
        "--window-size",
        [&play](const std::string& text) {
            play.windowSize = ParseWindowSize(text);
            if (!play.windowSize) throw CLI::ValidationError("--window-size", "expected WIDTHxHEIGHT in points from 1 to 8192, e.g. 540x1170");
        },
        "Window size in points (headless: the screen's pixels), e.g. 960x540 for landscape");
    // A date without a time is accepted as well. The parsed value stays optional: without the
    // option the session uses no fixed clock.
    app.add_option_function<std::string>(
        "--clock",
        [&play](const std::string& text) {
            play.clock = engine::LocalDateTime::ParseIso(text);
            if (!play.clock) throw CLI::ValidationError("--clock", "expected a local date and time, e.g. 2027-01-05T10:30 or 2027-01-05");
        },
        "Play as if the device's clock showed this local date and time (it stands still)");
    app.add_flag("--review-fails", play.reviewFails, "The store's in-app review service fails every request");
    app.add_option("--print-layout", play.printLayout,
                   "Print how the Body face lays TEXT out on one line (direction, each glyph's place and size) as JSON, and stop");

    PrefsDumpOptions& dump = command.dump;
    // "gatefall prefs" without a further word is a parse error, so the choice of kind below needs
    // to ask only about dump.
    CLI::App* prefs = app.add_subcommand("prefs", "Look at the stored progress and settings")->require_subcommand(1);
    CLI::App* prefsDump = prefs->add_subcommand("dump", "Print every stored key with its kind and value");
    prefsDump->add_option("--data-dir", dump.dataDir, "Folder of the store (default: the game's per-user folder)");

    ValidateOptions& validate = command.validate;
    // Separate from the play arguments, and copied into the options only once resolved.
    RuntimeArguments validateRuntime;
    CLI::App* validateLevels = app.add_subcommand("validate-levels", "Play every designed level headless and tell which can be won");
    validateLevels->add_option("--level", validate.level, "Only this level (0-based, as the saved level index)");
    validateLevels->add_option("--plays", validate.plays, "Simulated first-time players per level (0: only the tried plays)");
    validateLevels->add_option("--json", validate.json, "Write every level's figures as JSON to FILE");
    validateLevels->add_option("--plot", validate.plot, "Draw the pass rate and margin along the levels as a PNG to FILE");
    validateLevels->add_flag("--window", validate.window, "Show the runs in a window at the normal frame rate");
    validateLevels->add_option("--trace", validate.trace, "Write every delivered event of every run as a JSON line to FILE (- for standard output)");
    AddRuntimeArguments(*validateLevels, validateRuntime);

    SoakCommandOptions& soak = command.soak;
    RuntimeArguments soakRuntime;
    CLI::App* soakCommand = app.add_subcommand("soak", "Play level after level headless; fail on a leak, a slowdown or an error line");
    soakCommand->add_option("--levels", soak.levels, "How many levels to play")->check(CLI::PositiveNumber);
    AddRuntimeArguments(*soakCommand, soakRuntime);
    soakCommand->add_option("--data-dir", soak.dataDir, "Save to the store in this folder, and print each save (default: in memory)");

    MonkeyCommandOptions& monkey = command.monkey;
    RuntimeArguments monkeyRuntime;
    CLI::App* monkeyCommand = app.add_subcommand(
        "monkey", "Play many random players' scripts headless over every screen and ad setup; fail on a dead end, a payout paid twice or lost, a balance off its trace");
    monkeyCommand->add_option("--scripts", monkey.scripts, "How many scripts to play")->check(CLI::PositiveNumber);
    // Not taken from AddRuntimeArguments: this seed is 64 bits wide and picks the scripts, while
    // the runtime's is 32 bits. That is why --assets is added by hand below.
    monkeyCommand->add_option("--seed", monkey.seed, "Seed of the run: the same seed plays the same scripts");
    // Bound to a vector, so several seeds can follow one --only, as in "--only 3 7".
    monkeyCommand->add_option("--only", monkey.only, "Play only the scripts of these seeds (as a failure names them)");
    monkeyCommand->add_option("--workers", monkey.workers, "Games at once")->check(CLI::PositiveNumber);
    monkeyCommand->add_option("--keep", monkey.keep, "Keep every script's folder (script, trace, log, store) here");
    monkeyCommand->add_option("--assets", monkeyRuntime.assets, "Folder the asset store reads from");

    try {
        // Help and version also arrive as exceptions derived from ParseError, so their handlers
        // must stand before the general one, or they would be reported as errors.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Prints the help text to out and returns 0.
        command.exitCode = app.exit(help, out, err);
        return command;
    } catch (const CLI::CallForVersion& version) {
        command.exitCode = app.exit(version, out, err);
        return command;
    } catch (const CLI::ParseError& error) {
        // Reported here and not through app.exit, which would return CLI11's own number for the
        // kind of error instead of the 2 that callers are promised.
        err << "gatefall: " << error.what() << " (gatefall --help lists the options)\n";
        command.exitCode = 2;
        return command;
    }
    // The lookup cannot throw: the option's check has let through only names that are keys of the
    // map.
    if (!logLevel.empty()) command.logLevel = kLogLevels.at(logLevel);
    // The validator and the soak need to know whether the level was asked for, not just its value,
    // since they choose a quieter one themselves otherwise.
    validate.logLevelGiven = soak.logLevelGiven = command.logLevel.has_value();
    // The sets are resolved whichever command was given, so the choice of kind below need not
    // matter here. argv[0] leads to the assets installed beside the program.
    play.runtime = playRuntime.Resolve(argv[0]);
    validate.runtime = validateRuntime.Resolve(argv[0]);
    soak.runtime = soakRuntime.Resolve(argv[0]);
    // Only the folder is taken; the seed in monkeyRuntime has no option bound to it and stays 0.
    monkey.assets = monkeyRuntime.Resolve(argv[0]).assets;
    // No subcommand parsed means play. Should more than one have been parsed, the first in this
    // order is run.
    command.kind = prefsDump->parsed()        ? Command::Kind::PrefsDump
                   : validateLevels->parsed() ? Command::Kind::ValidateLevels
                   : soakCommand->parsed()    ? Command::Kind::Soak
                   : monkeyCommand->parsed()  ? Command::Kind::Monkey
                                              : Command::Kind::Play;
    return command;
}

}  // namespace gatefall
