#pragma once
// Owns the playing tweens and sequences and advances them once a frame, in the frame loop's tween
// phase. New tweens join the current runner; one made during an update is first advanced by the
// next update.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine::tween {

namespace detail {
class Node;
struct Access;
}  // namespace detail

class TweenRunner {
public:
    // Becomes the current runner until it is destroyed; runners end in the reverse order of making.
    TweenRunner();
    // Kills what is still playing, without callbacks.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The newest runner alive, else one that lives as long as the process (and is never advanced
    // unless someone calls its Update).
    static TweenRunner& Current();

    // Game-time tweens advance by `deltaTime`, those set to ignore the time scale by
    // `unscaledDeltaTime`. Tweens whose target has gone die here, silently; a tween whose callback
    // throws is killed and logged, and the others go on.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween and sequence, without callbacks (the scene is being replaced).
    void KillAll();
    // Tweens and sequences still playing, not counting those inside sequences.
    size_t ActiveCount() const;

private:
    struct ProcessWide {};
    explicit TweenRunner(ProcessWide);
    friend struct detail::Access;
    void Add(std::shared_ptr<detail::Node> node);
    void AdvanceGuarded(detail::Node& node, double delta);
    // Drops what has ended or gone into a sequence.
    void Sweep();

    std::vector<std::shared_ptr<detail::Node>> roots_;
    TweenRunner* previous_ = nullptr;
    bool processWide_ = false;
    bool updating_ = false;
};

}  // namespace engine::tween
