#include "app/TraceWriter.h"

#include "engine/core/Time.h"
#include "game/events/EventQueue.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace gatefall {

TraceWriter::TraceWriter(const std::string& target) : out_(&std::cout) {
    if (target != "-") {
        file_ = std::make_unique<std::ofstream>(target, std::ios::trunc);
        if (!*file_) throw std::runtime_error("cannot write the trace file " + target);
        out_ = file_.get();
    }
    Ostra::Internal::EventQueue::SetDeliveryObserver([this](const Ostra::Internal::AbstractEvent& event) {
        nlohmann::ordered_json line;
        line["frame"] = engine::Time::FrameCount();
        // Milliseconds are enough to read a trace and keep lines short.
        line["t"] = std::round(engine::Time::NowPrecise() * 1000.0) / 1000.0;
        line["event"] = event.TypeName();
        event.WriteFields(line);
        *out_ << line.dump() << '\n';
    });
}

TraceWriter::~TraceWriter() {
    Ostra::Internal::EventQueue::SetDeliveryObserver({});
    out_->flush();
}

}  // namespace gatefall
