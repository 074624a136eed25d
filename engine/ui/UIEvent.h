#pragma once
// A notification of a UI control (a button's click, a toggle's or slider's new value) with its
// listeners, called in the order they were added. A listener may add or remove listeners while
// it runs: the call goes on with the list it started with. A listener that throws is logged and
// the others still hear about it.
//   button->onClick.AddListener([] { ... });
#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id AddListener(Listener listener) {
        auto next = std::make_shared<std::vector<Entry>>(*listeners_);
        next->push_back({++lastId_, std::move(listener)});
        listeners_ = std::move(next);
        return lastId_;
    }
    void RemoveListener(Id id) {
        auto next = std::make_shared<std::vector<Entry>>();
        for (const Entry& e : *listeners_)
            if (e.id != id) next->push_back(e);
        listeners_ = std::move(next);
    }
    void RemoveAllListeners() { listeners_ = std::make_shared<std::vector<Entry>>(); }
    size_t ListenerCount() const { return listeners_->size(); }

    void Invoke(Args... args) const {
        const auto current = listeners_;  // kept alive while listeners change the list
        for (const Entry& e : *current) {
            try {
                e.call(args...);
            } catch (const std::exception& error) {
                Log::Error("[UI] a listener failed: {}", error.what());
            }
        }
    }

private:
    struct Entry {
        Id id;
        Listener call;
    };
    std::shared_ptr<std::vector<Entry>> listeners_ = std::make_shared<std::vector<Entry>>();
    Id lastId_ = 0;
};

}  // namespace engine
