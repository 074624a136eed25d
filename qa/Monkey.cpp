/*
 * Runs the game headless as child processes on generated input scripts and judges each run by its
 * exit code, its event trace and the balance left in its store. RunMonkey turns the options into a
 * list of seeds, and MonkeyRun works through them in one thread: it prepares a folder and a store
 * for a seed, spawns the game on it, and waits for a child to end before it fills the free place.
 * The folder is the only channel between the two processes: script and store go in, trace, store
 * and log come out. The verdict is therefore formed only after the child has exited.
 */
#include "qa/Monkey.h"

#include "engine/platform/SqlitePrefsStore.h"
#include "qa/MonkeyCheck.h"
#include "qa/MonkeyScript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Keeps the seed ranges of neighbouring runs apart: seed 2 plays scripts 2000006, 2000007 and so
// on, and meets the range of seed 3 only after 1000003 scripts.
constexpr uint64_t kSeedStride = 1000003;
constexpr size_t kTraceTail = 25;

// The assets a setup plays with: the game's own for simulated ads, else a copy whose local ad
// network plays the setup's fault. Made once a run.
fs::path AssetsFor(MonkeyAds ads, const fs::path& assets, const fs::path& work) {
    if (ads == MonkeyAds::Simulated) return assets;
    const fs::path copy = work / fmt::format("assets-{}", MonkeyAdsName(ads));
    // Later scripts with the same ads value share this copy, possibly while another game is
    // reading it, so nothing that belongs to a single script may be written into it.
    if (fs::exists(copy)) return copy;
    fs::copy(assets, copy, fs::copy_options::recursive);
    const fs::path settings = copy / "ads" / "local-ad-network.json";
    // The ordered variant keeps the keys in the order of the source file, so the copy differs from
    // it in the fault and at most in formatting.
    nlohmann::ordered_json network = nlohmann::ordered_json::parse(std::ifstream(settings));
    network["fields"]["fault"] = std::string(MonkeyAdsName(ads));
    std::ofstream(settings) << network.dump(2) << '\n';
    return copy;
}

// The store as the script starts from it.
void WriteStart(const MonkeyScript& script, const fs::path& data) {
    fs::create_directories(data);
    engine::SqlitePrefsStore store(data);
    const MonkeyStart& start = script.start;
    // Without an accepted policy no progress is stored at all, so the game starts with an empty
    // game state.
    if (start.policyAccepted) {
        const nlohmann::json progress = {
            {{"$type", "PolicyAcceptedSavable, Gatefall"}, {"Value", true}},
            {{"$type", "LevelIndexSavable, Gatefall"}, {"Value", start.levelIndex}},
            {{"$type", "CurrencySavable, Gatefall"}, {"Value", start.balance}},
            {{"$type", "RewardProgressSavable, Gatefall"}, {"Value", start.rewardProgress}}};
        store.SetString("DefaultGameState", progress.dump());
    }
    if (script.ads == MonkeyAds::Simulated)
        store.SetString("DefaultSettings", nlohmann::json::array({{{"$type", "FakeAdsSavable, Gatefall"}, {"Value", true}}}).dump());
    store.Flush();
}

// The balance the store holds after the run: the default, 0, when it holds none.
int32_t StoredBalance(const fs::path& data) {
    const engine::SqlitePrefsStore store(data, engine::SqlitePrefsStore::Access::ReadOnly);
    // With exceptions off, broken JSON yields a discarded value, which is not an array, so an
    // unreadable state counts as balance 0 and does not end the whole run.
    const nlohmann::json progress = nlohmann::json::parse(store.GetString("DefaultGameState", "[]"), nullptr, false);
    if (progress.is_array())
        for (const nlohmann::json& element : progress)
            if (element.value("$type", "") == "CurrencySavable, Gatefall" && element.contains("Value")) return element["Value"];
    return 0;
}

// Reads one JSON event per line. A line that does not parse is skipped, such as a last line cut
// short when the game was killed; a missing file gives an empty trace.
std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
    std::vector<nlohmann::json> trace;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) trace.push_back(std::move(event));
    }
    return trace;
}

// The trace lines a failure shows: the screens' and the ads' events, not the gestures, the
// vibrations and the score of every ball.
bool IsFlowEvent(const nlohmann::json& line) {
    const std::string event = line.value("event", "");
    return event != "VibrationRequested" && event != "ScoreAdded" && !event.ends_with("Detected");
}

// One script from its start to its verdict. It counts as passed exactly when faults is empty;
// exitCode stays -1 when the game never started or was ended by a signal.
struct Played {
    MonkeyScript script;
    fs::path folder;
    int exitCode = -1;
    std::vector<std::string> faults;
};

class MonkeyRun {
public:
    MonkeyRun(const MonkeyOptions& options, fs::path work, std::ostream& out)
        : options_(options), work_(std::move(work)), out_(out) {}

    int Run(const std::vector<uint64_t>& seeds) {
        const auto start = std::chrono::steady_clock::now();
        out_ << fmt::format("monkey: {} scripts ({}), {} at a time, in {}\n", seeds.size(),
                            options_.only.empty() ? fmt::format("seed {}", options_.seed) : "chosen by their seeds",
                            options_.workers, work_.string())
             << std::flush;
        size_t next = 0;
        // Tops up to the worker limit, then blocks until one child ends. With 4 workers and 10
        // seeds, 4 games start at once and each one reaped makes room for the next; after the last
        // seed the loop goes on until running_ is empty. A worker count below 1 is treated as 1,
        // since otherwise nothing would ever start.
        while (next < seeds.size() || !running_.empty()) {
            while (next < seeds.size() && static_cast<int>(running_.size()) < std::max(options_.workers, 1)) Start(seeds[next++]);
            Reap();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return Summary(seconds);
    }

private:
    void Start(uint64_t seed) {
        Played played;
        played.script = MonkeyScript::Generate(seed);
        played.folder = work_ / fmt::format("script-{}", seed);
        // Clears what an earlier run with the same seed left in a kept folder, so that an old
        // store or trace is not taken for this run's.
        fs::remove_all(played.folder);
        fs::create_directories(played.folder);
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the game is spawned.
        std::ofstream(played.folder / "script.json") << played.script.actions.dump(1) << '\n';
        WriteStart(played.script, played.folder / "data");
        const fs::path assets = AssetsFor(played.script.ads, options_.assets, work_);

        const std::vector<std::string> arguments = {
            options_.gatefall.string(), "--log-level", "warning", "--headless",
            "--script", (played.folder / "script.json").string(), "--trace", (played.folder / "trace.jsonl").string(),
            "--data-dir", (played.folder / "data").string(), "--assets", assets.string(),
            "--seed", std::to_string(static_cast<uint32_t>(seed))};
        // The pointers lead into the strings of arguments, which must stay alive and unchanged
        // until the spawn call returns. The list has to end with a null pointer.
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const std::string log = (played.folder / "log.txt").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The order matters: standard output is opened on the log first, then standard error is
        // made a duplicate of it, so both end up in log.txt.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = 0;
        // Returns the error number itself instead of setting errno, hence strerror(failed) below.
        // It does not search PATH, so the game must be given as a path.
        const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) {
            played.faults.push_back(fmt::format("exit: could not start {}: {}", argv[0], std::strerror(failed)));
            // A game that could not start is tallied here and never enters running_, so the loop
            // in Run does not wait for it.
            Finish(std::move(played));
            return;
        }
        running_.emplace(pid, std::move(played));
    }

    void Reap() {
        int status = 0;
        // Waits for any child of this process, whichever ends first. A pid that is not in
        // running_, including -1 when the call fails, is ignored and Run simply loops again.
        const pid_t pid = waitpid(-1, &status, 0);
        const auto found = running_.find(pid);
        if (found == running_.end()) return;
        Played played = std::move(found->second);
        running_.erase(found);
        played.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (played.exitCode != 0)
            played.faults.push_back(WIFSIGNALED(status) ? fmt::format("exit: the game was ended by signal {}", WTERMSIG(status))
                                                        : fmt::format("exit: the game exited with code {}", played.exitCode));
        // The child has exited by now, so its trace and store no longer change. They are checked
        // even after a crash, so one script can collect an exit fault and further faults together.
        const std::vector<nlohmann::json> trace = ReadTrace(played.folder / "trace.jsonl");
        Count(trace);
        for (std::string& fault :
             MonkeyCheck::Check(trace, played.script.start.balance, StoredBalance(played.folder / "data")))
            played.faults.push_back(std::move(fault));
        // Must come before Finish, which takes over the played script.
        if (!played.faults.empty()) Report(played, trace);
        Finish(std::move(played));
    }

    // What the players reached, so that a run shows it went through every screen.
    void Count(const std::vector<nlohmann::json>& trace) {
        for (const nlohmann::json& line : trace) {
            const std::string event = line.value("event", "");
            if (event == "LevelFinished") ++reached_["level " + line.value("LevelResult", "")];
            if (event == "LevelSummaryStarted" || event == "RewardPanelRequested" || event == "ReviveUsed" ||
                event == "ReviveDeclined" || event == "CollectibleUnlocked")
                ++reached_[event];
            if (event == "AdFinished")
                ++reached_[fmt::format("{} {} {}", line.value("AdType", ""), line.value("SourceId", ""), line.value("AdResult", ""))];
        }
    }

    void Report(const Played& played, const std::vector<nlohmann::json>& trace) {
        const MonkeyScript& script = played.script;
        out_ << fmt::format("\nFAILED script seed {} (ads {}; start: policy {}, level {}, balance {}, reward progress {})\n",
                            script.seed, MonkeyAdsName(script.ads), script.start.policyAccepted ? "accepted" : "not accepted",
                            script.start.levelIndex, script.start.balance, script.start.rewardProgress);
        for (const std::string& fault : played.faults) out_ << "  fault: " << fault << '\n';
        out_ << "  script (kept in " << played.folder.string() << ", the rescue from action " << script.rescueFrom << "):\n";
        for (size_t i = 0; i < script.rescueFrom && i < script.actions.size(); ++i)
            out_ << fmt::format("    [{}] {}\n", i, script.actions[i].dump());
        out_ << "  trace tail:\n";
        // Collects pointers from the end of the trace until it has kTraceTail flow events, then
        // prints them in reverse, so the reader sees them in the order they happened.
        std::vector<const nlohmann::json*> tail;
        for (auto line = trace.rbegin(); line != trace.rend() && tail.size() < kTraceTail; ++line)
            if (IsFlowEvent(*line)) tail.push_back(&*line);
        for (auto line = tail.rbegin(); line != tail.rend(); ++line) out_ << "    " << (*line)->dump() << '\n';
        out_ << fmt::format("  replay: gatefall monkey --only {}\n", script.seed) << std::flush;
    }

    void Finish(Played played) {
        auto& tally = tallies_[played.script.ads];
        if (played.faults.empty()) {
            ++tally.first;
            // Only a passed script loses its folder, and only when no keep folder was asked for; a
            // failed one stays for inspection.
            if (options_.keep.empty()) fs::remove_all(played.folder);
        } else {
            ++tally.second;
            // A fault is counted by its text up to the first colon, so "exit: the game exited with
            // code 3" counts as "exit". Without a colon the whole text becomes the kind.
            for (const std::string& fault : played.faults) ++faultKinds_[fault.substr(0, fault.find(':'))];
        }
    }

    int Summary(double seconds) {
        int passed = 0, failed = 0;
        for (const auto& [ads, tally] : tallies_) {
            passed += tally.first;
            failed += tally.second;
        }
        out_ << fmt::format("\nmonkey: {} passed, {} failed, {:.1f} s\n", passed, failed, seconds);
        for (const auto& [ads, tally] : tallies_)
            out_ << fmt::format("  {}: {} passed, {} failed\n", MonkeyAdsName(ads), tally.first, tally.second);
        if (!faultKinds_.empty()) {
            out_ << "  faults:";
            for (const auto& [kind, count] : faultKinds_) out_ << fmt::format(" {} x{};", kind, count);
            out_ << '\n';
        }
        out_ << "  reached:";
        for (const auto& [what, count] : reached_) out_ << fmt::format(" {} x{};", what, count);
        out_ << '\n' << (failed ? "monkey: failed\n" : "monkey: passed\n") << std::flush;
        return failed ? 1 : 0;
    }

    // Held by reference, as is out_: the caller's options and stream must outlive the run.
    const MonkeyOptions& options_;
    fs::path work_;
    std::ostream& out_;
    std::map<pid_t, Played> running_;
    std::map<MonkeyAds, std::pair<int, int>> tallies_;  // passed, failed
    std::map<std::string, int> reached_;
    std::map<std::string, int> faultKinds_;  // by the word before a fault's colon
};

}  // namespace

// Returns 0 when no script failed, 1 when at least one did, and 2 when an exception ended the run
// early. An explicit list of seeds takes the place of the generated range, which is how a single
// failure is replayed.
int RunMonkey(const MonkeyOptions& options) {
    std::ostream& out = options.out ? *options.out : std::cout;
    std::vector<uint64_t> seeds;
    if (!options.only.empty()) {
        seeds = options.only;
    } else {
        for (int i = 0; i < options.scripts; ++i) seeds.push_back(options.seed * kSeedStride + static_cast<uint64_t>(i));
    }
    // The process id in the name keeps runs that go on at the same time out of each other's
    // folders.
    const fs::path work = options.keep.empty() ? fs::temp_directory_path() / fmt::format("gatefall-monkey-{}", getpid())
                                               : options.keep;
    try {
        fs::create_directories(work);
        const int result = MonkeyRun(options, work, out).Run(seeds);
        if (options.keep.empty() && result == 0) fs::remove_all(work);
        return result;
    } catch (const std::exception& error) {
        out << "monkey: " << error.what() << '\n';
        return 2;
    }
}
