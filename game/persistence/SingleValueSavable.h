#pragma once
// A savable holding one value (bool, int32_t or std::string).
//
// The first access, read or write, raises nothing: that is how loading stays silent. After it,
// every write of a different value raises SavableChanged once the new value is stored, and a
// write of the value already held raises nothing, so a toggle may write unconditionally.
#include "game/persistence/Savable.h"

template <class T>
class SingleValueSavable : public Savable {
public:
    using ValueType = T;

    // Marks the savable initialized: from now on writes of other values are announced.
    const T& Value() const {
        InitializeOnce();
        return internalValue;
    }

    void SetValue(const T& value) {
        const bool wasInitialized = isInitialized;
        const bool changed = wasInitialized && !(internalValue == value);
        internalValue = value;
        isInitialized = true;
        if (changed) RaiseChanged();
    }

protected:
    // What a new savable starts with; a concrete class overrides it to start elsewhere.
    virtual T DefaultValue() const { return T{}; }

    // Meaningful once initialized; until then the value is DefaultValue() of the concrete class
    // (taken at the first access, since a constructor cannot call the derived override).
    mutable T internalValue{};

private:
    void InitializeOnce() const {
        if (isInitialized) return;
        internalValue = DefaultValue();
        isInitialized = true;
    }

    mutable bool isInitialized = false;
};
