/*
 * Gathers the outlines of a spawned course's gates, walls, cup and counter board, then compares
 * them with each other and with the course limits. Check builds a Checker, whose constructor does
 * the gathering and whose Faults runs the comparisons; both add to one list, so gathering problems
 * come first. Box outlines are computed from the transform and then probed in the physics world,
 * so the course must already be in it. A piece that cannot be gathered is reported and left out of
 * the comparisons.
 */
#include "qa/LayoutCheck.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Plane.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/BallsAdding.h"
#include "game/gameplay/BallsDivide.h"
#include "game/gameplay/BallsMultiplier.h"
#include "game/gameplay/BallsSubstractive.h"
#include "game/gameplay/CourseBounds.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FinishRope.h"
#include "game/levels/CustomLevel.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

// Shapes that only touch along an edge share no area; a real overlap, even a thin one along the
// length of a gate, covers more than this.
constexpr float kOverlapArea = 1e-4f;
// How far inside and outside its corners a collider's physics shape is looked for.
constexpr float kProbe = 0.01f;
// Further up than any course reaches.
constexpr float kSkyHeight = 1000.0f;

// A convex outline in the world, counter-clockwise.
using Outline = std::vector<glm::vec2>;

using engine::Cross;
using engine::SignedArea;

// The mean of the corners. The outline must not be empty, as its size divides.
glm::vec2 Middle(const Outline& outline) {
    glm::vec2 sum{0.0f};
    for (const glm::vec2 p : outline) sum += p;
    return sum / static_cast<float>(outline.size());
}

std::string Text(glm::vec2 p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

// A box of `size` centred on `offset`, turned by `angle` degrees, in the object's space, placed in
// the world the way the object is drawn.
Outline BoxOutline(const engine::Transform& transform, glm::vec2 size, glm::vec2 offset = {}, float angle = 0) {
    const glm::mat4 toWorld = transform.LocalToWorld();
    const float c = std::cos(glm::radians(angle)), s = std::sin(glm::radians(angle));
    Outline outline;
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec2 local = corner * size * 0.5f;
        // Turn and offset come first, in the object's own space, so its scale and rotation act on
        // the finished box. Size (4, 2) turned by 90 takes the corner (2, 1) to (-1, 2) before the
        // world transform.
        const glm::vec2 turned = offset + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
        outline.emplace_back(toWorld * glm::vec4(turned, 0.0f, 1.0f));
    }
    // Mirroring on one axis makes the corner order clockwise, and Intersection would then keep the
    // wrong side of each edge.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());  // a mirrored object
    return outline;
}

// The part of `subject` that lies inside `clip`.
Outline Intersection(Outline subject, const Outline& clip) {
    // Each pass cuts the subject along the endless line through one clip edge and keeps what is on
    // its left, the inner side of a counter-clockwise clip. It stops early once nothing is left.
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const glm::vec2 a = clip[i], edge = clip[(i + 1) % clip.size()] - a;
        const auto inside = [&](glm::vec2 p) { return Cross(edge, p - a) >= 0; };
        Outline kept;
        for (size_t j = 0; j < subject.size(); ++j) {
            const glm::vec2 p = subject[j], q = subject[(j + 1) % subject.size()];
            if (inside(p)) kept.push_back(p);
            // One end is inside and the other is not, so the divisor cannot be 0. With the edge
            // (1, 0) from the origin, p = (0, -1) and q = (0, 3) give 1 / 4, and the crossing is
            // (0, 0).
            if (inside(p) != inside(q)) kept.push_back(p + (q - p) * (Cross(edge, a - p) / Cross(edge, q - p)));
        }
        subject = std::move(kept);
    }
    return subject;
}

// The middle of the area two outlines share; nothing when they only touch or lie apart.
std::optional<glm::vec2> Overlap(const Outline& a, const Outline& b) {
    const Outline shared = Intersection(a, b);
    // Fewer than three corners enclose no area. Boxes sharing a strip 2 long and 0.01 wide share
    // 0.02 and count; a strip 0.00001 wide gives 0.00002 and does not.
    if (shared.size() < 3 || SignedArea(shared) < kOverlapArea) return std::nullopt;
    return Middle(shared);
}

// An upright bounding box. It starts inside out, so the first point added sets both corners.
struct Extent {
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
};

Extent ExtentOf(const Outline& outline) {
    Extent extent;
    for (const glm::vec2 p : outline) {
        extent.low = glm::min(extent.low, p);
        extent.high = glm::max(extent.high, p);
    }
    return extent;
}

// A checked piece of the course: where it lies and its scene path.
struct Piece {
    std::string path;
    Outline outline;
};

bool IsGate(const engine::GameObject& object) {
    return object.GetComponent<BallsAdding>() || object.GetComponent<BallsMultiplier>() ||
           object.GetComponent<BallsDivide>() || object.GetComponent<BallsSubstractive>();
}

// Solid and fixed: what balls roll on and bounce off, and what stays where it was placed.
bool IsWall(const engine::Collider& collider) {
    const engine::Rigidbody2D* body = collider.AttachedRigidbody();
    return !collider.isTrigger && (!body || body->bodyType == engine::RigidbodyType2D::Static);
}

void ForEachObject(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    visit(object);
    for (engine::Transform* child : object.GetTransform().Children()) ForEachObject(child->GetGameObject(), visit);
}

// The layout faults of one spawned course.
class Checker {
public:
    // The order matters: CollectSideWalls searches the walls_ that CollectGatesAndWalls fills. The
    // root is kept by reference and must outlive the Checker.
    Checker(std::string asset, engine::GameObject& root) : asset_(std::move(asset)), root_(root) {
        CollectGatesAndWalls();
        CollectCup();
        CollectSideWalls();
        bounds_ = root_.GetComponent<CourseBounds>();
        if (!bounds_) Fault(fmt::format("the course root {} has no CourseBounds", root_.Path()));
    }

    // Each call adds its findings to faults_ again, so a second call on the same Checker would
    // repeat them.
    std::vector<std::string> Faults() {
        CheckGatesApart();
        CheckGatesClearOfWalls();
        CheckBoardClearOfGates();
        CheckBoardSheltered();
        // Gates go in one at a time, so each misplaced gate gets its own fault; the cup goes in as
        // one list and yields at most one fault per check.
        for (const Piece& gate : gates_) CheckInsideCourse("gate " + gate.path, {gate});
        if (!cupPath_.empty()) CheckInsideCourse("cup " + cupPath_, cup_);
        return faults_;
    }

private:
    void Fault(const std::string& text) { faults_.push_back(asset_ + ": " + text); }

    // The outline of a box collider, once the physics world agrees with it: its shape is found just
    // inside every corner and not just outside. Looked at once per collider.
    const std::optional<Outline>& ColliderOutline(const engine::Collider& collider) {
        // A failed outline is stored too, as nullopt, so a collider that is both a wall and part
        // of the cup is reported once. References returned earlier stay valid, because std::map
        // does not move its elements.
        const auto known = outlines_.find(&collider);
        if (known != outlines_.end()) return known->second;
        return outlines_[&collider] = CheckedOutline(collider);
    }

    std::optional<Outline> CheckedOutline(const engine::Collider& collider) {
        const std::string path = collider.GetGameObject().Path();
        const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider);
        if (!box) {
            Fault(fmt::format("{}: its {} is left out of the layout check, which knows box colliders only", path,
                              collider.GetType().Name()));
            return std::nullopt;
        }
        if (!collider.IsInWorld()) {
            Fault(fmt::format("{}: its BoxCollider2D is not in the physics world", path));
            return std::nullopt;
        }
        Outline outline = BoxOutline(box->GetTransform(), box->size, box->offset, box->angle);
        const glm::vec2 middle = Middle(outline);
        for (const glm::vec2 corner : outline) {
            // The probes sit on the line through the corner and the middle. For a 2 by 2 box at
            // the origin, corner (1, 1) is tested at about (0.993, 0.993), which must hit, and
            // (1.007, 1.007), which must miss; the second catches a physics shape larger than the
            // drawn box.
            const glm::vec2 inward = glm::normalize(middle - corner) * kProbe;
            if (!collider.OverlapPoint(corner + inward) || collider.OverlapPoint(corner - inward)) {
                Fault(fmt::format("{}: its physics shape is not where its BoxCollider2D is drawn (corner {})", path,
                                  Text(corner)));
                return std::nullopt;
            }
        }
        return outline;
    }

    void CollectGatesAndWalls() {
        ForEachObject(root_, [this](engine::GameObject& object) {
            const bool gate = object.ActiveInHierarchy() && IsGate(object);
            bool trigger = false;
            for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
                // Walls are taken from gates and other objects alike, but triggers only from
                // gates; a trigger on another object lands in neither list.
                if (!collider->IsActiveAndEnabled() || !(IsWall(*collider) || (gate && collider->isTrigger))) continue;
                // Set before the outline is checked, so a gate whose trigger fails that check is
                // not also reported as having none.
                trigger = trigger || collider->isTrigger;
                if (const auto& outline = ColliderOutline(*collider))
                    (collider->isTrigger ? gates_ : walls_).push_back({object.Path(), *outline});
            }
            if (gate && !trigger) Fault(fmt::format("gate {} has no trigger volume", object.Path()));
        });
    }

    // The cup is everything under its Finish: walls, trampoline, trigger, and the counter board that
    // hangs beside it.
    void CollectCup() {
        std::vector<engine::GameObject*> cups;
        ForEachObject(root_, [&](engine::GameObject& object) {
            if (object.GetComponent<Finish>()) cups.push_back(&object);
        });
        // With none or several, cupPath_ stays empty and board_ unset, which turns off the cup and
        // board checks in Faults.
        if (cups.size() != 1) {
            Fault(fmt::format("the course has {} cups (objects with a Finish); it needs one", cups.size()));
            return;
        }
        cupPath_ = cups.front()->Path();
        ForEachObject(*cups.front(), [this](engine::GameObject& object) {
            for (engine::BoxCollider2D* box : object.GetComponents<engine::BoxCollider2D>()) {
                if (!box->IsActiveAndEnabled()) continue;
                if (const auto& outline = ColliderOutline(*box)) cup_.push_back({object.Path(), *outline});
            }
        });
        CollectBoard(*cups.front());
    }

    // The board is the object the rope's counter label sits on, drawn as a box.
    void CollectBoard(engine::GameObject& cup) {
        // Each step yields null when the one before is missing, so a missing rope, label, parent
        // or shape ends in the same fault below.
        const FinishRope* rope = cup.GetComponentInChildren<FinishRope>();
        const engine::TextLabel* label = rope ? rope->label.Get() : nullptr;
        const engine::Transform* holder = label ? label->GetTransform().Parent() : nullptr;
        const engine::ShapeRenderer* shape =
            holder ? holder->GetGameObject().GetComponent<engine::ShapeRenderer>() : nullptr;
        if (!shape || (shape->shape != engine::ShapeKind::Box && shape->shape != engine::ShapeKind::RoundedBox)) {
            Fault(fmt::format("the cup {} has no counter board (a box-shaped holder of its rope's label)", cupPath_));
            return;
        }
        // Measured from the drawn shape, so no collider is probed. It joins cup_ as well, which
        // holds the board to the course limits.
        board_ = Piece{holder->GetGameObject().Path(), BoxOutline(*holder, shape->size)};
        cup_.push_back(*board_);
    }

    void CollectSideWalls() {
        // Left first: CheckInsideCourse reads sideWalls_[0] as the left wall and sideWalls_[1] as
        // the right.
        for (const char* name : {"SideL", "SideR"}) {
            const engine::GameObject* wall = nullptr;
            for (engine::Transform* child : root_.GetTransform().Children())
                if (child->GetGameObject().Name() == name) wall = &child->GetGameObject();
            // The name alone is not enough: the object must have put a wall in walls_. A trigger,
            // or a collider that failed its physics probe, is reported here as an absent side
            // wall.
            const auto found = std::find_if(walls_.begin(), walls_.end(),
                                            [&](const Piece& piece) { return wall && piece.path == wall->Path(); });
            if (found == walls_.end()) {
                Fault(fmt::format("the course has no side wall {}/{} (a wall right under the root)", root_.Path(),
                                  name));
                return;
            }
            sideWalls_.push_back(*found);
        }
    }

    void CheckGatesApart() {
        for (size_t i = 0; i < gates_.size(); ++i)
            for (size_t j = i + 1; j < gates_.size(); ++j)
                if (const auto at = Overlap(gates_[i].outline, gates_[j].outline))
                    Fault(fmt::format("gates {} and {} overlap around {}", gates_[i].path, gates_[j].path, Text(*at)));
    }

    void CheckGatesClearOfWalls() {
        for (const Piece& gate : gates_)
            for (const Piece& wall : walls_)
                if (const auto at = Overlap(gate.outline, wall.outline))
                    Fault(fmt::format("gate {} overlaps the wall {} around {}", gate.path, wall.path, Text(*at)));
    }

    void CheckBoardClearOfGates() {
        if (!board_) return;
        for (const Piece& gate : gates_)
            if (const auto at = Overlap(board_->outline, gate.outline))
                Fault(fmt::format("the counter board {} overlaps gate {} around {}", board_->path, gate.path,
                                  Text(*at)));
    }

    // Balls come from above: the board hangs under something fixed and solid (the cup funnel's arm)
    // that keeps them off it, along its whole top edge.
    void CheckBoardSheltered() {
        if (!board_) return;
        const Extent extent = ExtentOf(board_->outline);
        // Three lines sample the edge: a board from x = 2 to 4 is tested at 2.01, 3 and 3.99. The
        // outer two are moved in so that a shelter exactly as wide as the board still counts.
        for (const float x : {extent.low.x + kProbe, (extent.low.x + extent.high.x) / 2, extent.high.x - kProbe}) {
            const glm::vec2 top{x, extent.high.y};
            const auto hit = engine::PhysicsWorld::Current()->Linecast(top, top + glm::vec2(0, kSkyHeight));
            // The collider returned must itself be a wall; a trigger or a moving body returned
            // instead is a fault.
            if (!hit || !IsWall(*hit->collider)) {
                Fault(fmt::format("the counter board {} lies in the balls' path: nothing fixed and solid above {}",
                                  board_->path, Text(top)));
                return;
            }
        }
    }

    // Every corner of the pieces inside the course bounds, and across from the side walls' inner
    // faces and along their length. One fault per check, at the first corner found outside.
    void CheckInsideCourse(const std::string& what, const std::vector<Piece>& pieces) {
        std::vector<glm::vec2> corners;
        for (const Piece& piece : pieces) corners.insert(corners.end(), piece.outline.begin(), piece.outline.end());
        if (bounds_) {
            const auto out =
                std::find_if(corners.begin(), corners.end(), [&](glm::vec2 p) { return !bounds_->Contains(p); });
            if (out != corners.end())
                Fault(fmt::format("{} lies outside the course bounds of {} at {}", what, root_.Path(), Text(*out)));
        }
        if (sideWalls_.size() == 2) {
            const Extent left = ExtentOf(sideWalls_[0].outline), right = ExtentOf(sideWalls_[1].outline);
            // The stretch of height both walls cover: walls from -10 to 10 and from -8 to 12 give
            // -8 to 10.
            const float bottom = std::max(left.low.y, right.low.y), top = std::min(left.high.y, right.high.y);
            const auto out = std::find_if(corners.begin(), corners.end(), [&](glm::vec2 p) {
                // The inner faces are the left wall's highest x and the right wall's lowest, so a
                // leaning wall counts from its innermost point. Strict comparisons let a corner
                // touch a wall.
                return p.x < left.high.x || p.x > right.low.x || p.y < bottom || p.y > top;
            });
            if (out != corners.end())
                Fault(fmt::format("{} is not between the side walls {} and {} at {}", what, sideWalls_[0].path,
                                  sideWalls_[1].path, Text(*out)));
        }
    }

    std::string asset_;
    engine::GameObject& root_;
    std::vector<Piece> gates_;
    std::vector<Piece> walls_;
    std::string cupPath_;
    std::vector<Piece> cup_;
    std::optional<Piece> board_;
    std::vector<Piece> sideWalls_;
    const CourseBounds* bounds_ = nullptr;
    // Keyed by address, so the colliders must not be destroyed while the Checker is in use.
    std::map<const engine::Collider*, std::optional<Outline>> outlines_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> LayoutCheck::SpawnAndCheck(engine::Runtime& runtime, const std::string& asset) {
    std::shared_ptr<CustomLevel> level;
    try {
        level = runtime.Assets().Load<CustomLevel>(asset);
    } catch (const engine::ContentError& error) {
        return {error.what()};
    }
    // Read after loading and again after the run, so errors logged by spawning or by the physics
    // step count, but those from loading do not: 7 and then 9 reports 2.
    const size_t errorsBefore = engine::Log::ErrorCount();
    engine::GameObject* root = engine::Instantiate(*level->levelTemplate);
    runtime.RunSeconds(engine::Time::FixedDeltaTime(), 1.0f / 60.0f);
    std::vector<std::string> faults;
    if (const size_t logged = engine::Log::ErrorCount() - errorsBefore)
        faults.push_back(fmt::format("{}: spawning it logged {} error line{}", asset, logged, logged == 1 ? "" : "s"));
    const std::vector<std::string> layout = Check(asset, *root);
    faults.insert(faults.end(), layout.begin(), layout.end());
    return faults;
}

std::vector<std::string> LayoutCheck::Check(const std::string& asset, engine::GameObject& root) {
    return Checker(asset, root).Faults();
}
