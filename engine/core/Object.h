#pragma once
// Base of everything the scene and the asset store own, and the handle that knows when its
// target is gone. Kept small: components are walked by the thousand every frame.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False once destroyed: the object may still be in memory until the end of the frame.
    bool IsAlive() const { return life_ != nullptr; }
    // Expires when the object is destroyed. Tweens, routines and handles hold it weakly.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    friend class Scene;
    void MarkDestroyed() { life_.reset(); }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// A handle to a scene object, component or transform: empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->LifeToken();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return target_ && !life_.expired() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
