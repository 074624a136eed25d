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

    // The SDK of this run (the play session puts the stand-in in place); null where there is none,
    // as in the level validator and the soak.
    static SocialSdk* Current();
    static void Use(std::shared_ptr<SocialSdk> sdk);

private:
    bool initialized_ = false;
};

}  // namespace engine
