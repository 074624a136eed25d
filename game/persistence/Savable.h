#pragma once
// Base of every persisted value. A savable knows nothing about storage: it holds its content and
// announces each real change of it with SavableChanged. Savables are shared (std::make_shared)
// between the set that holds them and the components that use them.
#include <memory>
#include <string>

class Savable : public std::enable_shared_from_this<Savable> {
public:
    virtual ~Savable() = default;
    Savable(const Savable&) = delete;
    Savable& operator=(const Savable&) = delete;

protected:
    Savable() = default;
    // Raises SavableChanged carrying this savable.
    void RaiseChanged() const;
};

// The savable's class name, as the event trace shows it (see game/events/ServiceEvents.h).
std::string ObjectId(const Savable& savable);
