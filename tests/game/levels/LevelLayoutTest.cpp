// The layout of every designed level, checked in the physics world it plays in: no gate overlaps
// another gate or a solid wall, every gate and the cup lie inside the course bounds and between the
// side walls, and the cup's counter board hangs clear of the gates, under something solid that keeps
// the balls off it. Each fault names the level asset and the objects by scene path, so that a
// designer knows what to move.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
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
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

// The mean of the corners, which for a rectangle is its centre. The outline must not be empty,
// since the sum is divided by the corner count; Overlap calls this with at least three points, and
// a box outline has four.
glm::vec2 Middle(const Outline& outline) {
    glm::vec2 sum{0.0f};
    for (const glm::vec2 p : outline) sum += p;
    return sum / static_cast<float>(outline.size());
}

// Two decimals, the form in which the expected faults of the test cases spell out positions, as in
// "(0.50, 0.15)".
std::string Text(glm::vec2 p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

// A box of `size` centred on `offset`, turned by `angle` degrees, in the object's space, placed in
// the world the way the object is drawn.
Outline BoxOutline(const engine::Transform& transform, glm::vec2 size, glm::vec2 offset = {}, float angle = 0) {
    // The full matrix carries the scale of the parents too, so a turned child under a stretched
    // parent comes out as a skewed outline. CheckedOutline relies on that to notice when the
    // physics shape differs from what is drawn.
    const glm::mat4 toWorld = transform.LocalToWorld();
    const float c = std::cos(glm::radians(angle)), s = std::sin(glm::radians(angle));
    Outline outline;
    // The signs run counter-clockwise from the lower left. Checks that stop at the first bad
    // corner therefore name the lower left one before the lower right one, for an unturned box.
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec2 local = corner * size * 0.5f;
        // The corner is turned before the offset is added, so the box turns about its own centre
        // and not about the object's origin.
        const glm::vec2 turned = offset + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
        outline.emplace_back(toWorld * glm::vec4(turned, 0.0f, 1.0f));
    }
    // A negative scale on one axis turns the order of the corners clockwise. Intersection takes
    // the left of each edge as the inside, so without the reversal it would cut away the wrong
    // side.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());  // a mirrored object
    return outline;
}

// The part of `subject` that lies inside `clip`.
Outline Intersection(Outline subject, const Outline& clip) {
    // Cuts the subject down by one edge of the clip outline at a time, each edge working on what
    // the previous ones left. This needs a convex, counter-clockwise clip. The loop ends early
    // once nothing remains.
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const glm::vec2 a = clip[i], edge = clip[(i + 1) % clip.size()] - a;
        // Points exactly on the edge count as inside, so two boxes that merely touch can leave a
        // flat outline without area; Overlap drops it by its area test.
        const auto inside = [&](glm::vec2 p) { return Cross(edge, p - a) >= 0; };
        Outline kept;
        for (size_t j = 0; j < subject.size(); ++j) {
            const glm::vec2 p = subject[j], q = subject[(j + 1) % subject.size()];
            if (inside(p)) kept.push_back(p);
            // The side from p to q crosses the edge's line here, and the quotient is the fraction
            // of the way from p. With the edge along the x axis through the origin, p (0, 1) and q
            // (0, -1), it is -1 / -2 = 0.5, which gives (0, 0). As p and q lie on different sides,
            // the divisor is not zero.
            if (inside(p) != inside(q)) kept.push_back(p + (q - p) * (Cross(edge, a - p) / Cross(edge, q - p)));
        }
        subject = std::move(kept);
    }
    return subject;
}

// The middle of the area two outlines share; nothing when they only touch or lie apart.
std::optional<glm::vec2> Overlap(const Outline& a, const Outline& b) {
    // For gates of 2.4 by 0.8 at (0, 0) and (1, 0.3), the shared part runs from x -0.2 to 1.2 and
    // y -0.1 to 0.4. Its area is 0.7, far above the threshold, and its middle is (0.5, 0.15).
    const Outline shared = Intersection(a, b);
    if (shared.size() < 3 || SignedArea(shared) < kOverlapArea) return std::nullopt;
    return Middle(shared);
}

// Starts inside out, low at infinity and high at minus infinity, so that the first point sets
// both.
struct Extent {
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
};

// The upright rectangle around an outline. For a turned box it is larger than the box itself, so
// it serves for edges and limits, while overlaps are worked out on the true outlines.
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

// One of the four ball-changing components is enough. Whether the object is active is left to the
// caller.
bool IsGate(const engine::GameObject& object) {
    return object.GetComponent<BallsAdding>() || object.GetComponent<BallsMultiplier>() ||
           object.GetComponent<BallsDivide>() || object.GetComponent<BallsSubstractive>();
}

// Solid and fixed: what balls roll on and bounce off, and what stays where it was placed.
bool IsWall(const engine::Collider& collider) {
    // A collider without a rigidbody counts as fixed. One on a body of another type than static is
    // no wall, since it may have moved from where the designer put it.
    const engine::Rigidbody2D* body = collider.AttachedRigidbody();
    return !collider.isTrigger && (!body || body->bodyType == engine::RigidbodyType2D::Static);
}

// Visits the parent before its children and does not filter by active state, so a visitor that
// cares has to test for it.
void ForEachObject(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    visit(object);
    for (engine::Transform* child : object.GetTransform().Children()) ForEachObject(child->GetGameObject(), visit);
}

// The layout faults of one spawned course.
class LayoutCheck {
public:
    // Collecting comes first and may already record faults. CollectSideWalls has to follow
    // CollectGatesAndWalls because it looks the side walls up in walls_. The root is held by
    // reference and must outlive this object.
    LayoutCheck(std::string asset, engine::GameObject& root) : asset_(std::move(asset)), root_(root) {
        CollectGatesAndWalls();
        CollectCup();
        CollectSideWalls();
        // Stays null when the root has none; the missing component is then the one fault about
        // bounds, and CheckInsideCourse leaves that half of its work out.
        bounds_ = root_.GetComponent<CourseBounds>();
        if (!bounds_) Fault(fmt::format("the course root {} has no CourseBounds", root_.Path()));
    }

    // Adds the results of the checks to the faults found while collecting. Meant for one call per
    // object: a second call would append the check faults again.
    std::vector<std::string> Faults() {
        CheckGatesApart();
        CheckGatesClearOfWalls();
        CheckBoardClearOfGates();
        CheckBoardSheltered();
        // Each gate is passed on its own, so each misplaced gate gets its own fault, whereas the
        // cup goes in as one list of pieces and is reported as a whole.
        for (const Piece& gate : gates_) CheckInsideCourse("gate " + gate.path, {gate});
        if (!cupPath_.empty()) CheckInsideCourse("cup " + cupPath_, cup_);
        return faults_;
    }

private:
    void Fault(const std::string& text) { faults_.push_back(asset_ + ": " + text); }

    // The outline of a box collider, once the physics world agrees with it: its shape is found just
    // inside every corner and not just outside. Looked at once per collider.
    const std::optional<Outline>& ColliderOutline(const engine::Collider& collider) {
        // Colliders in the cup are met twice, by CollectGatesAndWalls and by CollectCup. Rejected
        // ones are remembered too, as an empty optional, so their fault is recorded once. The
        // returned reference stays valid as later entries are added, because a std::map does not
        // move its elements.
        const auto known = outlines_.find(&collider);
        if (known != outlines_.end()) return known->second;
        return outlines_[&collider] = CheckedOutline(collider);
    }

    // Works through the conditions in order and gives up at the first that fails, with one fault.
    // A collider without an outline then takes no part in the later checks.
    std::optional<Outline> CheckedOutline(const engine::Collider& collider) {
        const std::string path = collider.GetGameObject().Path();
        const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider);
        if (!box) {
            Fault(fmt::format("{}: its {} is left out of the layout check, which knows box colliders only", path,
                              collider.GetType().Name()));
            return std::nullopt;
        }
        // This comes before the probing below, which needs a shape in the world to ask. A box with
        // a width of 0, as in the case GateWithoutAWorkingTrigger, ends here.
        if (!collider.IsInWorld()) {
            Fault(fmt::format("{}: its BoxCollider2D is not in the physics world", path));
            return std::nullopt;
        }
        Outline outline = BoxOutline(box->GetTransform(), box->size, box->offset, box->angle);
        const glm::vec2 middle = Middle(outline);
        for (const glm::vec2 corner : outline) {
            // A step of 0.01 along the line from the corner to the middle. For a box of 2.4 by 0.8
            // that is about 0.0095 across and 0.0032 up.
            const glm::vec2 inward = glm::normalize(middle - corner) * kProbe;
            // Both probes are needed: a miss just inside shows a shape that is smaller or shifted,
            // a hit just outside one that reaches too far. Testing the inside alone would accept a
            // physics box larger than the drawn one.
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
            // An inactive gate is treated as no gate, so it is not asked for a trigger.
            const bool gate = object.ActiveInHierarchy() && IsGate(object);
            bool trigger = false;
            for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
                // Keeps working colliders that are walls, and triggers that belong to a gate.
                // Other triggers, such as one in the cup, are neither and are passed over here.
                if (!collider->IsActiveAndEnabled() || !(IsWall(*collider) || (gate && collider->isTrigger))) continue;
                // Noted before the outline is checked, so a gate whose trigger is broken gets the
                // fault about that collider and not a second one claiming that it has no trigger.
                trigger = trigger || collider->isTrigger;
                // Trigger outlines go to the gates and solid ones to the walls, one piece per
                // collider, so an object with several colliders is listed several times under the
                // same path.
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
        // With none or several, the method returns with cupPath_, cup_ and board_ still empty, and
        // the checks on cup and board are skipped. The count is then the one fault reported about
        // the cup.
        if (cups.size() != 1) {
            Fault(fmt::format("the course has {} cups (objects with a Finish); it needs one", cups.size()));
            return;
        }
        cupPath_ = cups.front()->Path();
        ForEachObject(*cups.front(), [this](engine::GameObject& object) {
            // Triggers are taken in as well as solid boxes, since the whole cup has to lie inside
            // the course.
            for (engine::BoxCollider2D* box : object.GetComponents<engine::BoxCollider2D>()) {
                if (!box->IsActiveAndEnabled()) continue;
                if (const auto& outline = ColliderOutline(*box)) cup_.push_back({object.Path(), *outline});
            }
        });
        CollectBoard(*cups.front());
    }

    // The board is the object the rope's counter label sits on, drawn as a box.
    void CollectBoard(engine::GameObject& cup) {
        // Each step passes a null on to the next, so a missing rope, label, parent or shape ends
        // in the same single fault below.
        const FinishRope* rope = cup.GetComponentInChildren<FinishRope>();
        const engine::TextLabel* label = rope ? rope->label.Get() : nullptr;
        const engine::Transform* holder = label ? label->GetTransform().Parent() : nullptr;
        const engine::ShapeRenderer* shape =
            holder ? holder->GetGameObject().GetComponent<engine::ShapeRenderer>() : nullptr;
        if (!shape || (shape->shape != engine::ShapeKind::Box && shape->shape != engine::ShapeKind::RoundedBox)) {
            Fault(fmt::format("the cup {} has no counter board (a box-shaped holder of its rope's label)", cupPath_));
            return;
        }
        // The outline comes from the drawn shape's size and not from a collider, so the comparison
        // with the physics world in CheckedOutline does not apply to the board.
        board_ = Piece{holder->GetGameObject().Path(), BoxOutline(*holder, shape->size)};
        // A copy joins the cup's pieces, so the board is also held to the course bounds and the
        // side walls.
        cup_.push_back(*board_);
    }

    void CollectSideWalls() {
        // The order matters: CheckInsideCourse reads the first entry of sideWalls_ as the left
        // wall and the second as the right one.
        for (const char* name : {"SideL", "SideR"}) {
            const engine::GameObject* wall = nullptr;
            for (engine::Transform* child : root_.GetTransform().Children())
                if (child->GetGameObject().Name() == name) wall = &child->GetGameObject();
            // Searching walls_ by path, and not just the children by name, means the object must
            // also have passed as a wall: a disabled collider, a trigger or a rejected shape is
            // reported like a missing wall.
            const auto found = std::find_if(walls_.begin(), walls_.end(),
                                            [&](const Piece& piece) { return wall && piece.path == wall->Path(); });
            if (found == walls_.end()) {
                Fault(fmt::format("the course has no side wall {}/{} (a wall right under the root)", root_.Path(),
                                  name));
                // Stops at the first missing wall, so a course without either gets one fault,
                // naming SideL. Fewer than two entries then switch off the side wall part of
                // CheckInsideCourse.
                return;
            }
            sideWalls_.push_back(*found);
        }
    }

    void CheckGatesApart() {
        // Starting j after i compares each pair once and no piece with itself.
        for (size_t i = 0; i < gates_.size(); ++i)
            for (size_t j = i + 1; j < gates_.size(); ++j)
                if (const auto at = Overlap(gates_[i].outline, gates_[j].outline))
                    Fault(fmt::format("gates {} and {} overlap around {}", gates_[i].path, gates_[j].path, Text(*at)));
    }

    void CheckGatesClearOfWalls() {
        // The walls include those of the cup, because CollectGatesAndWalls walks the whole course;
        // the case GateOnTheCupsWall depends on it.
        for (const Piece& gate : gates_)
            for (const Piece& wall : walls_)
                if (const auto at = Overlap(gate.outline, wall.outline))
                    Fault(fmt::format("gate {} overlaps the wall {} around {}", gate.path, wall.path, Text(*at)));
    }

    void CheckBoardClearOfGates() {
        // The board is missing when there is not exactly one cup or CollectBoard found no box, and
        // either has been reported by then.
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
        // Both ends and the middle are tried. The outer two are moved in by 0.01 so that they
        // stand above the board and not on its very edge: a left edge at x 2.10 is tested at 2.11,
        // the point named in the expected fault.
        for (const float x : {extent.low.x + kProbe, (extent.low.x + extent.high.x) / 2, extent.high.x - kProbe}) {
            const glm::vec2 top{x, extent.high.y};
            const auto hit = engine::PhysicsWorld::Current()->Linecast(top, top + glm::vec2(0, kSkyHeight));
            // A hit on a trigger or a moving body counts as no shelter, just like no hit. The
            // current physics world must exist, as it is used without a test.
            if (!hit || !IsWall(*hit->collider)) {
                Fault(fmt::format("the counter board {} lies in the balls' path: nothing fixed and solid above {}",
                                  board_->path, Text(top)));
                // One fault per board, for the leftmost point that lies open.
                return;
            }
        }
    }

    // Every corner of the pieces inside the course bounds, and across from the side walls' inner
    // faces and along their length. One fault per check, at the first corner found outside.
    void CheckInsideCourse(const std::string& what, const std::vector<Piece>& pieces) {
        std::vector<glm::vec2> corners;
        // Corners are enough because a piece is convex and the space between the side walls is an
        // upright rectangle: with its corners inside, the whole piece is.
        for (const Piece& piece : pieces) corners.insert(corners.end(), piece.outline.begin(), piece.outline.end());
        if (bounds_) {
            const auto out =
                std::find_if(corners.begin(), corners.end(), [&](glm::vec2 p) { return !bounds_->Contains(p); });
            if (out != corners.end())
                Fault(fmt::format("{} lies outside the course bounds of {} at {}", what, root_.Path(), Text(*out)));
        }
        // The two tests are independent, so one object can get two faults, each at a different
        // corner. The cup at x 3 leaves the bounds at x 4.80, but is already past the side wall's
        // inner face at 4.50.
        if (sideWalls_.size() == 2) {
            const Extent left = ExtentOf(sideWalls_[0].outline), right = ExtentOf(sideWalls_[1].outline);
            // The stretch where both walls stand: the higher of the two lower ends up to the lower
            // of the two upper ends. In the test courses this is -11.5 to 7.5, with inner faces at
            // x -4.2 and 4.2.
            const float bottom = std::max(left.low.y, right.low.y), top = std::min(left.high.y, right.high.y);
            const auto out = std::find_if(corners.begin(), corners.end(), [&](glm::vec2 p) {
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
    // The pieces of the single cup, board included; empty when there is not exactly one cup.
    std::vector<Piece> cup_;
    std::optional<Piece> board_;
    // Left, then right; complete only with two entries.
    std::vector<Piece> sideWalls_;
    const CourseBounds* bounds_ = nullptr;
    // Keyed by address, which is sound while the spawned course exists. An empty value means that
    // the collider was looked at and rejected.
    std::map<const engine::Collider*, std::optional<Outline>> outlines_;
    std::vector<std::string> faults_;
};

class LevelLayout : public testing_support::RuntimeFixture {
protected:
    LevelLayout() {
        gatefall::RegisterAllTypes();
        gatefall::AddGameSystems(Rt());
    }

    // The game systems are added again after the restart, as in the constructor, so that a course
    // from the new assets runs with them too.
    void UseAssets(const fs::path& assets) {
        RestartWithAssets(assets);
        gatefall::AddGameSystems(Rt());
    }

    // Spawns the level as the level manager does, lets it settle for one fixed step, and checks it.
    std::vector<std::string> LayoutFaults(const std::string& asset) {
        std::shared_ptr<CustomLevel> level;
        try {
            level = Rt().Assets().Load<CustomLevel>(asset);
        } catch (const engine::ContentError& error) {
            // An asset that cannot be loaded becomes the sole fault, so the test fails with the
            // loader's message instead of an exception.
            return {error.what()};
        }
        engine::GameObject* root = engine::Instantiate(*level->levelTemplate);
        // Has to come between spawning and checking, because the check asks the physics world for
        // shapes and hits.
        Seconds(engine::Time::FixedDeltaTime());
        std::vector<std::string> faults;
        // Errors logged up to this point count as faults of the level, placed ahead of the layout
        // faults. The log is read before LayoutCheck runs.
        for (const testing_support::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error) faults.push_back(asset + ": spawning logged: " + line.text);
        // The check runs on the live course, so its path names and collider pointers refer to the
        // objects just spawned.
        const std::vector<std::string> layout = LayoutCheck(asset, *root).Faults();
        faults.insert(faults.end(), layout.begin(), layout.end());
        return faults;
    }
};

// The designed levels: the `_customLevels` list of the level manager in the main scene.
std::vector<std::string> DesignedLevels() {
    const fs::path scene = fs::path(GF_TEST_ASSETS) / "scenes" / "main.json";
    std::vector<std::string> levels;
    try {
        // A file that cannot be opened raises nothing here; parsing the empty stream then throws a
        // parse error, which the handler below catches.
        std::ifstream in(scene);
        const nlohmann::json json = nlohmann::json::parse(in);
        // Optional parts fall back to a default through value(), so objects without components are
        // passed over, while a missing "objects" or "_customLevels" throws and is reported.
        for (const nlohmann::json& object : json.at("objects"))
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "LevelManager")
                    levels = component.at("fields").at("_customLevels").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        // No levels leave the suite below without cases, which the test run reports as a failure.
        std::cerr << scene.string() << ": the designed levels cannot be read: " << error.what() << "\n";
    }
    return levels;
}

class DesignedLevelLayout : public LevelLayout, public testing::WithParamInterface<std::string> {};

// One test per designed level; on failure the matcher prints the whole list of faults, so they can
// be dealt with together.
TEST_P(DesignedLevelLayout, KeepsGatesApartAndInsideTheCourse) {
    EXPECT_THAT(LayoutFaults(GetParam()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, DesignedLevelLayout, testing::ValuesIn(DesignedLevels()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    // GoogleTest accepts letters, digits and underscores in these names, so "first-drop" becomes
    // "first_drop". The cast keeps isalnum defined for negative char values. Names must stay
    // distinct after the replacement, or registration fails.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Small courses, each broken in one way (or a near miss that is fine), built from the game's own
// walls, gates and cup: the check must name exactly the faults listed.
const std::string kSideWalls = R"(
  {"name": "SideL", "template": "templates/wall.json", "position": [-4.35, -2], "scale": [0.3, 19, 1]},
  {"name": "SideR", "template": "templates/wall.json", "position": [4.35, -2], "scale": [0.3, 19, 1]})";
// The right funnel arm spans about x 1.26 to 4.24 and thereby covers the counter board, which
// starts at x 2.10. Courses that leave the funnel out expect the fault about an unsheltered board.
const std::string kCup = R"(
  {"name": "CupFunnelL", "template": "templates/wall.json", "position": [-2.75, -5.275], "scale": [3.342, 0.3, 1], "rotation": -26.565},
  {"name": "CupFunnelR", "template": "templates/wall.json", "position": [2.75, -5.275], "scale": [3.342, 0.3, 1], "rotation": 26.565},
  {"template": "levels/parts/finish.json", "position": [0, -9]})";
// Reaches from x -4.6 to 4.6 and y -12 to 8, a little beyond the side walls, so a piece can be
// past a wall's inner face and still within the bounds.
const std::string kBounds = R"({"type": "CourseBounds", "fields": {"size": [9.2, 20], "offset": [0, -2]}})";

// The text begins with a comma and so can be appended straight after kCup. An `extra` needs its
// own leading comma for the same reason.
std::string Gate(const std::string& name, const std::string& kind, const std::string& at, const std::string& extra = "") {
    return R"(, {"name": ")" + name + R"(", "template": ")" + kind + R"(", "position": )" + at + extra + "}";
}
// Gates from this template and the next measure 2.4 by 0.8 unturned; the positions in the expected
// faults are worked out from that.
const std::string kPlus = "templates/gates/adding.json";
const std::string kTimes = "templates/gates/multiplier.json";
const std::string kNarrowMinus = "levels/parts/narrow-subtract.json";

// The root is named "Level", which is why the expected paths start with it. Passing an empty
// string for the components gives a course without bounds.
std::string Course(const std::string& children, const std::string& rootComponents = kBounds) {
    return R"({"root": {"name": "Level", "components": [)" + rootComponents + R"(], "children": [)" + children + "]}}";
}

struct BrokenCourse {
    // Doubles as the test's name, so it is limited to letters, digits and underscores.
    const char* name;
    std::string course;
    std::vector<std::string> faults;  // each the start of one fault message, after "levels/broken.json: "
};

// Lets GoogleTest show the case by name; without it, the struct would be printed as raw bytes.
void PrintTo(const BrokenCourse& course, std::ostream* out) { *out << course.name; }

class BrokenLayout : public LevelLayout, public testing::WithParamInterface<BrokenCourse> {
protected:
    BrokenLayout() {
        const fs::path game(GF_TEST_ASSETS);
        fs::copy(game / "templates", assets.Path() / "templates", fs::copy_options::recursive);
        // Must precede the next copy, which creates the "parts" folder but not the folder above
        // it.
        fs::create_directories(assets.Path() / "levels");
        fs::copy(game / "levels" / "parts", assets.Path() / "levels" / "parts", fs::copy_options::recursive);
        // The template named here does not exist yet; the test body writes it for its own case
        // before the level is loaded.
        assets.Write("levels/broken.json", R"({"type": "CustomLevel", "fields": {
            "levelTemplate": "levels/courses/broken.json", "ballsStartCount": 5, "amountBallsToWin": 3}})");
    }

    testing_support::TempFolder assets;
};

TEST_P(BrokenLayout, IsReportedNamingTheObjectsToMove) {
    assets.Write("levels/courses/broken.json", GetParam().course);
    UseAssets(assets.Path());
    std::vector<testing::Matcher<std::string>> expected;
    // Matching the start lets a case leave out the tail of a message, such as a position that is
    // awkward to work out by hand.
    for (const std::string& fault : GetParam().faults)
        expected.push_back(testing::StartsWith("levels/broken.json: " + fault));
    // Order is free, but the match is one to one: an unexpected extra fault fails the test just as
    // a missing one does, and an empty list demands a course without faults.
    EXPECT_THAT(LayoutFaults("levels/broken.json"), testing::UnorderedElementsAreArray(expected));
}

// In GateReachesThroughTheSideWall the gate spans x 2.3 to 4.7 and the wall 4.2 to 4.5, so they
// overlap around 4.35. The lower left corner is inside, so the lower right one, (4.70, -0.40), is
// the first reported for both limits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    testing::Values(
        BrokenCourse{"TwoGatesOverlap",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") + Gate("Times", kTimes, "[1, 0.3]")),
                     {"gates Level/Plus and Level/Times overlap around (0.50, 0.15)"}},
        BrokenCourse{"GatesStackedEdgeToEdgeAreFine",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") + Gate("Times", kTimes, "[0, -0.8]")),
                     {}},
        BrokenCourse{"GateReachesThroughTheSideWall",
                     Course(kSideWalls + "," + kCup + Gate("Times", kTimes, "[3.5, 0]")),
                     {"gate Level/Times overlaps the wall Level/SideR around (4.35, 0.00)",
                      "gate Level/Times lies outside the course bounds of Level at (4.70, -0.40)",
                      "gate Level/Times is not between the side walls Level/SideL and Level/SideR at (4.70, -0.40)"}},
        BrokenCourse{"GateCrossesARamp",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") +
                            R"(, {"name": "Ramp", "template": "templates/wall.json", "position": [-1.5, 0.6],
                                  "scale": [2, 0.3, 1], "rotation": -30})"),
                     {"gate Level/Plus overlaps the wall Level/Ramp around "}},
        // The boxes' bounding rectangles overlap; the turned gate passes beside the peg.
        BrokenCourse{"TurnedGateBesideAPegIsFine",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]", R"(, "rotation": 45)") +
                            R"(, {"name": "Peg", "template": "templates/wall.json", "position": [1, -0.8], "scale": [0.3, 0.3, 1]})"),
                     {}},
        BrokenCourse{"GateOnTheCupsWall",
                     Course(kSideWalls + "," + kCup + Gate("Times", kTimes, "[1.2, -8]")),
                     {"gate Level/Times overlaps the wall Level/Finish/WallR around (1.65, -8.00)"}},
        BrokenCourse{"GateBelowTheCourse",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, -11.8]")),
                     {"gate Level/Plus lies outside the course bounds of Level at (-1.20, -12.20)",
                      "gate Level/Plus is not between the side walls Level/SideL and Level/SideR at (-1.20, -12.20)"}},
        BrokenCourse{"CupPastTheSideWall",
                     Course(kSideWalls + R"(, {"template": "levels/parts/finish.json", "position": [3, -9]})"),
                     {"cup Level/Finish lies outside the course bounds of Level at (4.80, -9.30)",
                      "cup Level/Finish is not between the side walls Level/SideL and Level/SideR at (4.50, -9.30)",
                      "the counter board Level/Finish/Rope/Board lies in the balls' path: nothing fixed and solid above (5.11, -6.40)"}},
        BrokenCourse{"CounterBoardUnderTheOpenSky",
                     Course(kSideWalls + R"(, {"template": "levels/parts/finish.json", "position": [0, -9]})"),
                     {"the counter board Level/Finish/Rope/Board lies in the balls' path: nothing fixed and solid above (2.11, -6.40)"}},
        BrokenCourse{"CounterBoardOverAGate",
                     Course(kSideWalls + "," + kCup + Gate("Minus", kNarrowMinus, "[3, -6.2]")),
                     {"the counter board Level/Finish/Rope/Board overlaps gate Level/Minus around (3.00, -6.50)"}},
        // A stretched parent skews a turned child: drawn as a rhombus, it collides as a box.
        BrokenCourse{"WallSkewedByItsParent",
                     Course(kSideWalls + "," + kCup + R"(, {"name": "Frame", "position": [0, 2], "scale": [3, 1, 1], "children": [
                              {"name": "Wall", "template": "templates/wall.json", "rotation": 45}]})"),
                     {"Level/Frame/Wall: its physics shape is not where its BoxCollider2D is drawn"}},
        BrokenCourse{"GateWithoutAWorkingTrigger",
                     Course(kSideWalls + "," + kCup +
                            Gate("Plus", kPlus, "[0, 0]", R"(, "components": [{"type": "BoxCollider2D", "fields": {"size": [0, 0.8]}}])")),
                     {"spawning logged: [Physics] BoxCollider2D on 'Level/Plus': size must be above 0",
                      "Level/Plus: its BoxCollider2D is not in the physics world"}},
        BrokenCourse{"RoundPost",
                     Course(kSideWalls + "," + kCup +
                            R"(, {"name": "Post", "position": [0, 1], "components": [{"type": "CircleCollider2D"}]})"),
                     {"Level/Post: its CircleCollider2D is left out of the layout check, which knows box colliders only"}},
        BrokenCourse{"NoBoundsNoSideWallsNoCup", Course(R"({"name": "Floor", "template": "templates/wall.json"})", ""),
                     {"the course root Level has no CourseBounds", "the course has 0 cups (objects with a Finish)",
                      "the course has no side wall Level/SideL"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
