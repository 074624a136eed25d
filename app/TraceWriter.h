#pragma once
// The event trace: every delivered event as one JSON line with the frame, the game time, the
// event type and its fields by name; and every haptic the device was asked to play and every
// address opened, as lines of the same shape:
// {"frame":40,"t":0.683,"event":"HapticPlayed","HapticType":"Selection"},
// {"frame":90,"t":1.5,"event":"UrlOpened","Url":"mailto:..."}.
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace gatefall {

class TraceWriter {
public:
    // "-" writes to standard output. Throws std::runtime_error when the file cannot be opened.
    explicit TraceWriter(const std::string& target);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Stops tracing and flushes; false (with one error logged) when any line did not reach the
    // target, e.g. on a full disk.
    bool Close();

private:
    static nlohmann::ordered_json LineStart(std::string_view event);
    void Write(const nlohmann::ordered_json& line);
    void Check();

    std::string target_;
    std::unique_ptr<std::ofstream> file_;
    std::ostream* out_;
    bool closed_ = false;
    bool failed_ = false;
};

}  // namespace gatefall
