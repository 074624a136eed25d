/*
 * Bends the trampoline by blending position, scale and rotation of its parts between two sets of
 * poses that Start records. The one number behind it is weight: landed balls and the two routines
 * change it, and Update turns it into a pose each frame. Disabling the component therefore freezes
 * the shape, and enabling it lets the blend go on.
 */
#include "game/gameplay/Finish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

#include <algorithm>
#include <string>

void Finish::Awake() { Ostra::Event<LevelFinished>::AddListener({this, &Finish::OnLevelFinished}); }

void Finish::OnDestroy() { Ostra::Event<LevelFinished>::RemoveListener({this, &Finish::OnLevelFinished}); }

void Finish::OnLevelFinished(const LevelFinished&) {
    // Every ball is destroyed now: nothing weighs on the trampoline any more.
    SetEnabled(true);
    if (isBouncing) return;  // a bounce ends straight anyway
    // Ends a Relax that is still running, so that two of them do not lower the weight at double
    // pace.
    StopAllRoutines();
    StartRoutine(Relax());
}

void Finish::Start() {
    // Recorded before Update moves the parts, as their straight pose exists only in their starting
    // placement.
    for (const auto& part : trampolineStraight) {
        posStraight.push_back(part->Position());
        scaleStraight.push_back(part->LocalScale());
        rotStraight.push_back(part->Rotation());
    }
    for (const auto& pose : trampolineBent) {
        posBent.push_back(pose->Position());
        scaleBent.push_back(pose->LocalScale());
        rotBent.push_back(pose->Rotation());
    }
}

// Start dereferences the entries of both lists, so an empty one counts as a problem just as a
// wrong number of poses does.
std::optional<ContentProblem> Finish::FindContentProblem() const {
    if (trampolineBent.size() != trampolineStraight.size())
        return ContentProblem{"trampolineBent", "needs one pose for each of the " + std::to_string(trampolineStraight.size()) +
                                                    " trampolineStraight parts, found " + std::to_string(trampolineBent.size())};
    const auto empty = [](const engine::Ref<engine::Transform>& t) { return !t; };
    if (std::any_of(trampolineStraight.begin(), trampolineStraight.end(), empty))
        return ContentProblem{"trampolineStraight", "an entry names no object"};
    if (std::any_of(trampolineBent.begin(), trampolineBent.end(), empty))
        return ContentProblem{"trampolineBent", "an entry names no object"};
    return std::nullopt;
}

void Finish::Update() {
    // The weight may leave 0 to 1, through AddBounce or the last step of a routine; only the blend
    // is clamped.
    const float w = std::clamp(weight, 0.0f, 1.0f);
    // Before Start has run posBent is empty, so no part is touched.
    const size_t parts = std::min(trampolineStraight.size(), posBent.size());
    for (size_t i = 0; i < parts; ++i) {
        engine::Transform* part = trampolineStraight[i].Get();
        if (!part) continue;
        part->SetPosition(posStraight[i] + (posBent[i] - posStraight[i]) * w);
        part->SetLocalScale(scaleStraight[i] + (scaleBent[i] - scaleStraight[i]) * w);
        // Normalised linear blend: the short way round, as both poses are close.
        glm::quat to = rotBent[i];
        // A quaternion and its negative are the same rotation; a negative dot product means the
        // blend would take the long way.
        if (glm::dot(rotStraight[i], to) < 0) to = -to;
        part->SetRotation(glm::normalize(rotStraight[i] * (1 - w) + to * w));
    }
}

void Finish::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.GetGameObject().CompareTag(kBouncerTag) && !isBouncing) StartRoutine(Bounce());
}

engine::Routine Finish::Bounce() {
    // Set before the first wait, so that further hits during the bounce start no second one.
    isBouncing = true;
    // From straight, bending takes a quarter of a second and springing back an eighth. The bend
    // left by landed balls is lost too, as the bounce ends at 0.
    while (weight < 1) {
        co_await engine::EndOfFrame{};
        weight += 4 * engine::Time::DeltaTime();
    }
    while (weight > 0) {
        co_await engine::EndOfFrame{};
        weight -= 8 * engine::Time::DeltaTime();
    }
    weight = 0;
    isBouncing = false;
}

engine::Routine Finish::Relax() {
    // At the pace a bounce falls back.
    while (weight > 0) {
        co_await engine::EndOfFrame{};
        weight -= 8 * engine::Time::DeltaTime();
    }
    weight = 0;
}
