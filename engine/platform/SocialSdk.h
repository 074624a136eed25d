#pragma once
// The social network's SDK, used only for app activation. Off a phone this stand-in logs each
// call as one line tagged "[Facebook]" and counts as initialised once Init has run.
#include <memory>

namespace engine {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const { return initialized_; }
    virtual void ActivateApp();
    // No completion callback, no hide callback, no auth response.
    virtual void Init();

    static SocialSdk& Current();
    // nullptr goes back to a fresh stand-in.
    static void Use(std::shared_ptr<SocialSdk> sdk);

private:
    bool initialized_ = false;
};

}  // namespace engine
