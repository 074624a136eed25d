#pragma once
// Replays a script of timed player actions, one after the other, in the input phase of each frame:
//   [ {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"},
//     {"do": "drag", "from": [270, 600], "to": [470, 400], "seconds": 0.5}, {"do": "back"} ]
// The README lists every action.
#include "engine/core/Runtime.h"
#include "engine/platform/LocalDateTime.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gatefall {

// What the actions act on: the platform's input and renderer, or a test's stand-in.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void PointerDown(glm::vec2 screen) = 0;
    virtual void PointerMove(glm::vec2 screen) = 0;
    virtual void PointerUp(glm::vec2 screen) = 0;
    virtual void BackKey() = 0;
    virtual void Focus(bool hasFocus) = 0;
    virtual void Pause(bool paused) = 0;
    // Presses the object as a finger on its collider would; false when there is no such object.
    virtual bool Press(const std::string& path) = 0;
    virtual void Screenshot(const std::string& file) = 0;
    // Flips the toggle at the path as a tap would, or sets it to `value` (nothing when it already
    // is); false when there is no toggle there.
    virtual bool Toggle(const std::string& path, std::optional<bool> value) = 0;
    // Sets the slider at the path as dragging it would; false when there is no slider there.
    virtual bool Slide(const std::string& path, float value) = 0;
    // The screen's safe area, in pixels: x, y, width, height.
    virtual void SafeArea(const glm::vec4& rect) = 0;
};

struct ScriptAction {
    enum class Kind { Wait, Back, Focus, Pause, Press, PointerDown, PointerMove, PointerUp, Tap, Drag, Screenshot, Toggle, Slide, SafeArea, Clock };
    Kind kind;
    double seconds = 0;
    int frames = 0;
    bool value = false;
    std::string text;  // path or file
    glm::vec2 from{0}, to{0};
    std::optional<bool> toggleTo;  // toggle: the state asked for, or a flip
    float sliderValue = 0;         // slide
    glm::vec4 rect{0};             // safe-area
    engine::LocalDateTime clock;   // clock: the local date and time set
    size_t index = 0;  // place in the script, for messages
};

class Script {
public:
    // Throws engine::ContentError naming the file and the action.
    static Script Load(const std::string& file);
    static Script Parse(const std::string& file, const std::string& text);
    const std::vector<ScriptAction>& Actions() const { return actions_; }
    bool TakesScreenshots() const;

private:
    std::vector<ScriptAction> actions_;
};

class ScriptRunner : public engine::System {
public:
    ScriptRunner(Script script, std::string file, ScriptTarget& target);
    void OnPhase(engine::FramePhase phase) override;
    bool Finished() const { return next_ >= script_.Actions().size() && !busy_; }

private:
    // Runs the action at `next_`; returns false while it needs more frames.
    bool Step(const ScriptAction& action);

    Script script_;
    std::string file_;
    ScriptTarget& target_;
    size_t next_ = 0;
    bool busy_ = false;
    double waitUntil_ = 0;
    int framesLeft_ = 0;
    double dragStart_ = 0;
};

}  // namespace gatefall
