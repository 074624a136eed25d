#pragma once
// The frame loop: owns the active scene, the asset store and the engine systems (physics,
// tweens, input, rendering, audio), and runs one frame in the fixed order of CONVENTIONS.md.
#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class FramePhase {
    Input,        // before anything else: pointer, keys, scripted actions
    FixedStep,    // after the FixedUpdate hooks of one fixed step: physics, then its callbacks
    Tweens,       // after Update, routines and delayed calls
    Render,       // after LateUpdate
    EndOfFrame,   // after end-of-frame routines, before deferred destruction
};

class System {
public:
    virtual ~System() = default;
    virtual void OnPhase(FramePhase phase) = 0;
    // The scene is about to be replaced or reloaded.
    virtual void OnSceneUnloading() {}
};

struct RuntimeOptions {
    std::filesystem::path assets;
    uint32_t seed = 0;
    float fixedDeltaTime = 0.02f;
    // A frame far behind catches up this many fixed steps and drops the rest: on a device too slow
    // for the course the game slows down instead of spending ever longer frames on physics.
    int maxFixedStepsPerFrame = 3;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Scene& ActiveScene() { return *scene_; }
    AssetStore& Assets() { return assets_; }

    // Replaces the active scene at once (outside a frame); throws ContentError for a bad file.
    Scene& LoadScene(const std::string& path);
    // Reloads the active scene's file at the end of the current frame.
    void ReloadActiveScene() { reloadRequested_ = true; }

    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& raw = *system;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T> T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // The app is in the background (a phone's home button, a call) or back. While paused a frame
    // only reads input (to hear the resume) and draws: no game or real time passes for the game,
    // and physics, hooks, routines, delayed calls and tweens stand still, real-time ones included,
    // so that everything goes on from where it was. Only RealtimeSinceStartup keeps counting.
    void SetApplicationPaused(bool paused) { applicationPaused_ = paused; }
    bool ApplicationPaused() const { return applicationPaused_; }

    // Something covers the whole game (a full-screen ad): while any holder holds the world, its
    // frames run as a paused app's do (input and drawing only), so that nothing the player cannot
    // see goes on behind it. Holding twice is holding once; each holder lets go for itself.
    void HoldWorld(const void* holder, bool held);
    bool WorldHeld() const { return !worldHolders_.empty(); }
    // No game or real time passes for the game this frame: the app is paused or the world held.
    bool StandsStill() const { return applicationPaused_ || WorldHeld(); }

    void Frame(float realDelta);
    void RunFrames(int count, float realDelta);
    // Runs frames until `seconds` of game time have passed, or until the game stands still (the
    // app paused or the world held: such frames pass no game time).
    void RunSeconds(float seconds, float realDelta);

private:
    void RunPhase(FramePhase phase);
    void EndFrame();
    void ReplaceScene(std::unique_ptr<Scene> scene);

    RuntimeOptions options_;
    AssetStore assets_;
    std::unique_ptr<Scene> scene_;
    std::string scenePath_;
    std::vector<std::unique_ptr<System>> systems_;
    double fixedAccumulator_ = 0;
    bool reloadRequested_ = false;
    bool applicationPaused_ = false;
    std::vector<const void*> worldHolders_;
};

}  // namespace engine
