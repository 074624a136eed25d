/*
 * Runs the game one frame at a time and swaps scenes between frames. Each frame starts the clock
 * and reads input, then catches up on fixed steps, runs the scene's hooks, routines, delayed calls
 * and tweens, and draws. Destruction and a requested reload wait for the frame's end, when no hook
 * is walking the scene. One instance at a time publishes itself and its asset store as the current
 * ones.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
}

Runtime* Runtime::Current() { return currentRuntime; }

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), assets_(options_.assets) {
    assert(!currentRuntime && "one runtime at a time");
    currentRuntime = this;
    AssetStore::SetCurrent(&assets_);
    Time::Reset();
    Time::SetFixedDeltaTime(options_.fixedDeltaTime);
    Random::InitState(options_.seed);
    ReplaceScene(std::make_unique<Scene>("Untitled"));
}

Runtime::~Runtime() {
    // Systems hear of the unload while the scene still exists, and outlive it, so teardown code
    // can still reach them through Current().
    for (auto& s : systems_) s->OnSceneUnloading();
    scene_.reset();
    RoutineScheduler::Current().Clear();
    DelayedCallQueue::Current().Clear();
    systems_.clear();
    AssetStore::SetCurrent(nullptr);
    currentRuntime = nullptr;
}

void Runtime::ReplaceScene(std::unique_ptr<Scene> scene) {
    if (scene_) {
        for (auto& s : systems_) s->OnSceneUnloading();
        Scene::SetActive(scene_.get());
        scene_.reset();
    }
    scene_ = std::move(scene);
    Scene::SetActive(scene_.get());
}

Scene& Runtime::LoadScene(const std::string& path) {
    ReplaceScene(std::make_unique<Scene>(path));
    scenePath_ = path;
    SceneLoader::LoadScene(path, *scene_, assets_);
    return *scene_;
}

void Runtime::RunPhase(FramePhase phase) {
    // Indexing stays valid if a system adds another during its phase, where iterators could
    // dangle.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhase(phase);
}

void Runtime::Frame(float realDelta) {
    Time::BeginFrame(realDelta);
    RunPhase(FramePhase::Input);
    // Tested after Input, so a resume heard there takes effect in this same frame.
    if (StandsStill()) {
        Time::HoldFrame();
        RunPhase(FramePhase::Render);
        RunPhase(FramePhase::EndOfFrame);
        EndFrame();
        return;
    }

    fixedAccumulator_ += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The small
    // tolerance keeps rounding from delaying a step that is due.
    for (int i = 0; fixedAccumulator_ + 1e-9 >= step; ++i) {
        if (i == options_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // too far behind: drop the rest rather than spiral
            break;
        }
        fixedAccumulator_ -= step;
        Time::BeginFixedStep();
        scene_->RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
        Time::EndFixedStep();
    }

    scene_->RunStart();
    scene_->RunUpdate();
    RoutineScheduler::Current().RunFrame();
    DelayedCallQueue::Current().RunDue(Time::NowPrecise());
    RunPhase(FramePhase::Tweens);
    scene_->RunLateUpdate();
    RunPhase(FramePhase::Render);
    RoutineScheduler::Current().RunEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    EndFrame();
}

void Runtime::EndFrame() {
    scene_->FlushDestroyed();
    Time::EndFrame();
    if (reloadRequested_) {
        // Cleared before loading, so a load that throws is not retried each frame and a request
        // made during it survives.
        reloadRequested_ = false;
        if (!scenePath_.empty()) LoadScene(scenePath_);
        else ReplaceScene(std::make_unique<Scene>("Untitled"));
    }
}

void Runtime::RunFrames(int count, float realDelta) {
    for (int i = 0; i < count; ++i) Frame(realDelta);
}

void Runtime::RunSeconds(float seconds, float realDelta) {
    const double end = Time::NowPrecise() + seconds;
    while (Time::NowPrecise() + 1e-9 < end && !StandsStill()) Frame(realDelta);
}

void Runtime::HoldWorld(const void* holder, bool held) {
    const auto found = std::find(worldHolders_.begin(), worldHolders_.end(), holder);
    if (held && found == worldHolders_.end()) worldHolders_.push_back(holder);
    if (!held && found != worldHolders_.end()) worldHolders_.erase(found);
}

}  // namespace engine
