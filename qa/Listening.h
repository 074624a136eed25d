#pragma once
// A bus listener for the length of a scope: a tool's run watches the game's events and leaves no
// listener behind.
#include "game/events/Event.h"

#include <utility>

template <class E>
class Listening {
public:
    explicit Listening(Ostra::Callback<E> callback) : callback_(std::move(callback)) { Ostra::Event<E>::AddListener(callback_); }
    ~Listening() { Ostra::Event<E>::RemoveListener(callback_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    Ostra::Callback<E> callback_;
};
