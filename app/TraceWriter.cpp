#include "app/TraceWriter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "game/events/EventQueue.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace gatefall {

TraceWriter::TraceWriter(const std::string& target) : target_(target), out_(&std::cout) {
    if (target != "-") {
        file_ = std::make_unique<std::ofstream>(target, std::ios::trunc);
        if (!*file_) throw std::runtime_error("cannot write the trace file " + target);
        out_ = file_.get();
    }
    Ostra::Internal::EventQueue::SetDeliveryObserver([this](const Ostra::Internal::AbstractEvent& event) {
        nlohmann::ordered_json line = LineStart(event.TypeName());
        event.WriteFields(line);
        Write(line);
    });
    // Not an event of the bus: what the device's haptics were asked to play, vibrations being on.
    engine::Haptics::SetObserver([this](engine::HapticType type) {
        nlohmann::ordered_json line = LineStart("HapticPlayed");
        line["HapticType"] = engine::EnumName(type);
        Write(line);
    });
    // Nor is an address the game handed to the browser or the mail program.
    engine::Application::SetOpenObserver([this](const std::string& url) {
        nlohmann::ordered_json line = LineStart("UrlOpened");
        line["Url"] = url;
        Write(line);
    });
}

nlohmann::ordered_json TraceWriter::LineStart(std::string_view event) {
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::FrameCount();
    // Milliseconds are enough to read a trace and keep lines short.
    line["t"] = std::round(engine::Time::NowPrecise() * 1000.0) / 1000.0;
    line["event"] = event;
    return line;
}

void TraceWriter::Write(const nlohmann::ordered_json& line) {
    if (failed_) return;
    *out_ << line.dump() << '\n';
    // On standard output each line goes out whole, so that a log line written to standard
    // error between two events never lands inside one when both are read together.
    if (!file_) out_->flush();
    Check();
}

TraceWriter::~TraceWriter() { Close(); }

bool TraceWriter::Close() {
    if (!closed_) {
        closed_ = true;
        Ostra::Internal::EventQueue::SetDeliveryObserver({});
        engine::Haptics::SetObserver({});
        engine::Application::SetOpenObserver({});
        out_->flush();
        if (file_) file_->close();
        Check();
    }
    return !failed_;
}

void TraceWriter::Check() {
    if (failed_ || !out_->fail()) return;
    failed_ = true;
    engine::Log::Error("[Trace] writing the trace to {} failed (is the disk full?)",
                       target_ == "-" ? "standard output" : target_);
}

}  // namespace gatefall
