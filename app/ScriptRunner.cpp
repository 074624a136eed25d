/*
 * Turns a JSON list of player actions into checked records and plays them back frame by frame
 * against a ScriptTarget. Parsing comes first and in full: ReadAction looks up the action's name,
 * refuses keys it doesn't take, and reads each value through an ActionReader, so a bad entry
 * throws before anything is played. During play, OnPhase hands the current action to Step in the
 * input phase and moves on once Step returns true. An action that needs several frames keeps its
 * progress in the runner's own fields between calls, with busy_ telling a first call from a later
 * one.
 */
#include "app/ScriptRunner.h"

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace gatefall {
namespace {

using engine::Json;
using Kind = ScriptAction::Kind;

// A new action needs more than a line here: the Kind enum, ActionKeys, the switches in ReadAction
// and Step, and the list of names in ReadAction's error message are all kept in step by hand.
const std::map<std::string, Kind>& ActionNames() {
    static const std::map<std::string, Kind> names = {
        {"wait", Kind::Wait},         {"back", Kind::Back},
        {"focus", Kind::Focus},       {"pause", Kind::Pause},
        {"press", Kind::Press},       {"pointer-down", Kind::PointerDown},
        {"pointer-move", Kind::PointerMove}, {"pointer-up", Kind::PointerUp},
        {"tap", Kind::Tap},           {"drag", Kind::Drag},
        {"screenshot", Kind::Screenshot}, {"toggle", Kind::Toggle},
        {"slide", Kind::Slide},       {"safe-area", Kind::SafeArea},
        {"clock", Kind::Clock}};
    return names;
}

// The keys each action takes besides "do".
const std::map<Kind, std::set<std::string>>& ActionKeys() {
    // These keys are allowed, not required. ReadAction decides which may be left out: a drag
    // without "seconds" and a toggle without "value" are both accepted.
    static const std::map<Kind, std::set<std::string>> keys = {
        {Kind::Wait, {"seconds", "frames"}}, {Kind::Back, {}},          {Kind::Focus, {"value"}},
        {Kind::Pause, {"value"}},            {Kind::Press, {"path"}},   {Kind::PointerDown, {"at"}},
        {Kind::PointerMove, {"at"}},         {Kind::PointerUp, {"at"}}, {Kind::Tap, {"at"}},
        {Kind::Drag, {"from", "to", "seconds"}}, {Kind::Screenshot, {"file"}},
        {Kind::Toggle, {"path", "value"}},   {Kind::Slide, {"path", "value"}}, {Kind::SafeArea, {"rect"}},
        {Kind::Clock, {"at"}}};
    return keys;
}

// Reads and checks the values of one script entry. Each reader either returns a usable value or
// ends in Fail, which never returns, so code after a failed check can rely on the value.
class ActionReader {
public:
    ActionReader(const std::string& file, const Json& entry, size_t index) : file_(file), entry_(entry), index_(index) {}

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        // The place is built from index and key: key "at" in the fourth entry gives "[3].at", and
        // an empty key gives just "[3]", for problems with the entry as a whole.
        throw engine::ContentError(file_, "[" + std::to_string(index_) + "]" + (key.empty() ? "" : "." + key), problem);
    }
    bool Has(const std::string& key) const { return entry_.contains(key); }
    // Seconds: a finite number, 0 or more.
    double Seconds(const std::string& key) const {
        // The key must be present, as Seconds and Frames don't test for it; ReadAction calls Has
        // before either.
        const Json& v = entry_.at(key);
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
            Fail(key, "expected a number of at least 0, found " + engine::JsonText::Quote(v));
        return v.get<double>();
    }
    // A count of frames: a whole number from 0 to the largest int.
    int Frames(const std::string& key) const {
        const Json& v = entry_.at(key);
        // Read as a double first, so that 3.0 passes as 3 while 2.5 and values beyond int are
        // refused before the cast, which would be undefined for a number out of range.
        const double d = v.is_number() ? v.get<double>() : -1;
        if (!v.is_number() || std::floor(d) != d || d < 0 || d > std::numeric_limits<int>::max())
            Fail(key, "expected a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
                          ", found " + engine::JsonText::Quote(v));
        return static_cast<int>(d);
    }
    bool Bool(const std::string& key) const {
        // Has comes first, so a missing key fails with the same message as a wrong type and is
        // never indexed.
        if (!Has(key) || !entry_[key].is_boolean()) Fail(key, "expected true or false");
        return entry_[key].get<bool>();
    }
    std::string Text(const std::string& key) const {
        if (!Has(key) || !entry_[key].is_string() || entry_[key].get<std::string>().empty()) Fail(key, "expected a text");
        return entry_[key].get<std::string>();
    }
    double AnyNumber(const std::string& key) const {
        if (!Has(key) || !entry_[key].is_number()) Fail(key, "expected a number");
        return entry_[key].get<double>();
    }
    glm::vec4 Rect(const std::string& key) const {
        const Json* v = Has(key) ? &entry_[key] : nullptr;
        // The order of the tests matters: the elements are indexed only once the value is known to
        // be an array of four numbers. Only width and height must be positive; x and y may be
        // negative.
        if (!v || !v->is_array() || v->size() != 4 || !std::all_of(v->begin(), v->end(), [](const Json& n) { return n.is_number(); }) ||
            (*v)[2].get<double>() <= 0 || (*v)[3].get<double>() <= 0)
            Fail(key, "expected [x, y, width, height] in screen pixels with a positive width and height");
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
    }
    // A point on the screen: a finger cannot touch outside it.
    glm::vec2 Point(const std::string& key) const {
        if (!Has(key)) Fail(key, "missing: expected [x, y] in screen pixels");
        const Json& v = entry_[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(key, "expected [x, y] in screen pixels, found " + engine::JsonText::Quote(v));
        const glm::vec2 size = engine::Screen::Size();
        const double x = v[0].get<double>(), y = v[1].get<double>();
        // Both edges count as inside: on a 540 by 960 screen, [540, 960] is accepted and [541, 0]
        // is not. The size is the one the screen has while the script is parsed, so it has to be
        // set before then.
        if (!(x >= 0 && x <= size.x && y >= 0 && y <= size.y))
            Fail(key, fmt::format("{} is outside the screen (0 to {} by 0 to {} pixels)", engine::JsonText::Quote(v),
                                  size.x, size.y));
        return {static_cast<float>(x), static_cast<float>(y)};
    }

private:
    // References, not copies: the file name and the entry must outlive the reader, which holds for
    // the local one in ReadAction.
    const std::string& file_;
    const Json& entry_;
    size_t index_;
};

ScriptAction ReadAction(const std::string& file, const Json& entry, size_t index) {
    ActionReader read(file, entry, index);
    // An entry that isn't an object is caught by the first test, before "do" is looked up in it.
    if (!entry.is_object() || !entry.contains("do") || !entry["do"].is_string())
        read.Fail("", "an action needs {\"do\": \"wait|back|focus|pause|press|pointer-down|pointer-move|pointer-up|tap|drag|screenshot|toggle|slide|safe-area|clock\", ...}");
    const std::string name = entry["do"].get<std::string>();
    const auto found = ActionNames().find(name);
    if (found == ActionNames().end()) read.Fail("do", "unknown action \"" + name + "\"");
    ScriptAction action;
    action.kind = found->second;
    action.index = index;
    // at() throws a plain std::out_of_range for a kind without a row in ActionKeys, so each kind
    // needs one, even if empty as for "back".
    const auto& allowed = ActionKeys().at(action.kind);
    for (const auto& [key, value] : entry.items())
        if (key != "do" && !allowed.count(key)) read.Fail(key, "unknown key for \"" + name + "\"");
    switch (action.kind) {
        case Kind::Wait:
            // Equal answers mean both keys or neither, and both cases are refused.
            if (read.Has("seconds") == read.Has("frames")) read.Fail("", "\"wait\" takes either \"seconds\" or \"frames\"");
            if (read.Has("seconds")) action.seconds = read.Seconds("seconds");
            else action.frames = read.Frames("frames");
            break;
        case Kind::Focus:
        case Kind::Pause: action.value = read.Bool("value"); break;
        case Kind::Press: action.text = read.Text("path"); break;
        case Kind::Screenshot: action.text = read.Text("file"); break;
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
        // One point fills both ends; Step uses only `from` for these four.
        case Kind::Tap: action.from = action.to = read.Point("at"); break;
        case Kind::Drag:
            action.from = read.Point("from");
            action.to = read.Point("to");
            action.seconds = read.Has("seconds") ? read.Seconds("seconds") : 0.25;
            break;
        case Kind::Toggle:
            action.text = read.Text("path");
            // Without "value" toggleTo stays empty, which asks the target for a flip.
            if (read.Has("value")) action.toggleTo = read.Bool("value");
            break;
        case Kind::Slide:
            action.text = read.Text("path");
            action.sliderValue = static_cast<float>(read.AnyNumber("value"));
            break;
        case Kind::SafeArea: action.rect = read.Rect("rect"); break;
        case Kind::Clock: {
            const auto at = engine::LocalDateTime::ParseIso(read.Text("at"));
            if (!at) read.Fail("at", "expected a local date and time, e.g. \"2027-01-05T10:30\" or \"2027-01-05\"");
            action.clock = *at;
            break;
        }
        case Kind::Back: break;
    }
    return action;
}

}  // namespace

Script Script::Parse(const std::string& file, const std::string& text) {
    const Json json = engine::JsonText::Parse(file, text);
    if (!json.is_array()) throw engine::ContentError(file, "", "a script is a list of actions: [ {\"do\": ...}, ... ]");
    Script script;
    for (size_t i = 0; i < json.size(); ++i) script.actions_.push_back(ReadAction(file, json[i], i));
    return script;
}

Script Script::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw engine::ContentError(file, "", "cannot read the script file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(file, text.str());
}

bool Script::TakesScreenshots() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const ScriptAction& a) { return a.kind == ScriptAction::Kind::Screenshot; });
}

// The target is kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Script script, std::string file, ScriptTarget& target)
    : script_(std::move(script)), file_(std::move(file)), target_(target) {}

void ScriptRunner::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::Input) return;
    // Actions that take no time run in the same frame; the first that needs time ends the frame.
    while (next_ < script_.Actions().size()) {
        // On false, next_ and busy_ stay as they are, so the next input phase calls Step with the
        // same action again.
        if (!Step(script_.Actions()[next_])) return;
        // Cleared before moving on, or the next action would take itself for already started and
        // skip its first step.
        busy_ = false;
        ++next_;
    }
}

bool ScriptRunner::Step(const ScriptAction& action) {
    // The loop's own clock: a paused app's frames pass no time for the game, yet a script waits
    // through them to resume it.
    const double now = engine::Time::RealtimeSinceStartup();
    const bool starting = !busy_;
    busy_ = true;
    switch (action.kind) {
        case Kind::Wait:
            // Real time, so that a paused game (time scale 0) still lets the script go on.
            if (starting) {
                waitUntil_ = now + action.seconds;
                framesLeft_ = action.frames;
            }
            // With frames 2, the calls see 2, 1 and 0 left and only the third returns true: two
            // frames end on the wait, and the next action runs in the third. A count of 0 falls
            // through to the time test, which passes at once.
            if (action.frames > 0) return framesLeft_-- <= 0;
            // The small margin lets a clock that rounding left a hair short, such as 1.4999999999
            // against 1.5, end the wait in this frame instead of the next.
            return now + 1e-9 >= waitUntil_;
        case Kind::Back: target_.BackKey(); return true;
        case Kind::Focus: target_.Focus(action.value); return true;
        case Kind::Pause: target_.Pause(action.value); return true;
        case Kind::Press:
            // A path that matches nothing is only logged; the script goes on with the next action,
            // as it does for toggles and sliders.
            if (!target_.Press(action.text))
                engine::Log::Warning("[Script] {}: [{}].path: no object at \"{}\" to press", file_, action.index, action.text);
            return true;
        case Kind::PointerDown: target_.PointerDown(action.from); return true;
        case Kind::PointerMove: target_.PointerMove(action.from); return true;
        case Kind::PointerUp: target_.PointerUp(action.from); return true;
        case Kind::Screenshot:
            // The picture is of this frame, as the actions before it left it: the next action
            // waits for the next frame, so that it is not in the picture already.
            if (starting) {
                target_.Screenshot(action.text);
                return false;
            }
            return true;
        case Kind::Toggle:
            if (!target_.Toggle(action.text, action.toggleTo))
                engine::Log::Warning("[Script] {}: [{}].path: no toggle at \"{}\"", file_, action.index, action.text);
            return true;
        case Kind::Slide:
            if (!target_.Slide(action.text, action.sliderValue))
                engine::Log::Warning("[Script] {}: [{}].path: no slider at \"{}\"", file_, action.index, action.text);
            return true;
        case Kind::SafeArea: target_.SafeArea(action.rect); return true;
        // The fixed clock stays in use after this action; a later "clock" action puts another in
        // its place.
        case Kind::Clock: engine::Clock::Use(std::make_shared<engine::FixedClock>(action.clock)); return true;
        case Kind::Tap:
            // Down in one frame, up in the next: a tap as short as a finger can make it.
            if (starting) {
                target_.PointerDown(action.from);
                return false;
            }
            target_.PointerUp(action.from);
            return true;
        case Kind::Drag: {
            if (starting) {
                dragStart_ = now;
                target_.PointerDown(action.from);
                return false;
            }
            // The share of the drag done so far, capped at 1 so that a late frame can't overshoot.
            // Zero seconds skips the division and finishes on the second call. From [270, 600] to
            // [470, 400] in 0.5 seconds, 0.25 seconds in gives t = 0.5 and the point [370, 500].
            const double t = action.seconds <= 0 ? 1.0 : std::min(1.0, (now - dragStart_) / action.seconds);
            const glm::vec2 at = action.from + (action.to - action.from) * static_cast<float>(t);
            // The last call also moves before it lifts, so the target gets a move to the end point
            // even when the whole drag fits in two frames.
            target_.PointerMove(at);
            if (t < 1.0) return false;
            target_.PointerUp(action.to);
            return true;
        }
    }
    return true;
}

}  // namespace gatefall
