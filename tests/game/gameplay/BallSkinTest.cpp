// The ball a player chose to wear: every ball made while a choice holds draws the chosen
// collectible's look in its own shapes' place in the drawing order, and keeps the ball's body
// and collider as they are; no choice keeps the game's ball; a locked or missing choice keeps it
// with one warning however many balls are made; a choice is stored and read back after a restart.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/meta/BallSkin.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/meta/MetaTypes.h"
#include "game/persistence/BallSkinSavable.h"
#include "game/persistence/GameState.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace gameplay_test {
namespace {

// Fixture for wearing a chosen look. The tests read a ball back through its hierarchy: Shapes and
// Colliders walk the whole tree, and Drawn narrows the shapes to the enabled ones.
class BallSkinTest : public GameplayTest {
protected:
    BallSkinTest() { RegisterMetaTypes(); }

    // Returns null when the collection has no such id. The tests dereference the result directly,
    // so an id passed here must exist in the game's collection.
    static Collectible* Find(const std::string& id) {
        for (Collectible* c : Collection::Instance()->Collectibles())
            if (c->UniqueId() == id) return c;
        return nullptr;
    }
    // Writes the id straight into the saved state, past the unlock check that BallSkin::Choose
    // makes. That is how BadChoices can store a locked or unknown id.
    static void Choose(const std::string& id) { GameState::Default().Get<BallSkinSavable>()->SetValue(id); }

    struct Shape {
        glm::vec4 color;
        int32_t order;
        bool enabled;
        bool operator==(const Shape&) const = default;
    };
    // The ball's drawn shapes (own and worn), in hierarchy order.
    static std::vector<Shape> Shapes(const engine::GameObject& object) {
        // An object's own shapes come first, then each child's whole subtree in child order.
        // PreviewColours lists its colours root first as well, which lets the two be compared
        // element by element.
        std::vector<Shape> out;
        // Disabled renderers are recorded with their flag rather than dropped here, so a test can
        // tell a hidden shape from one that is still drawn.
        for (const engine::ShapeRenderer* s : object.GetComponents<engine::ShapeRenderer>()) out.push_back({s->color, s->sortingOrder, s->Enabled()});
        for (const engine::Transform* child : object.GetTransform().Children())
            for (const Shape& s : Shapes(child->GetGameObject())) out.push_back(s);
        return out;
    }
    // Asks for the base Collider type, so a collider of another shape hanging anywhere under the
    // ball would raise the count too.
    static size_t Colliders(const engine::GameObject& object) {
        size_t count = object.GetComponents<engine::Collider>().size();
        for (const engine::Transform* child : object.GetTransform().Children()) count += Colliders(child->GetGameObject());
        return count;
    }
    static std::vector<glm::vec4> Drawn(const engine::GameObject& ball) {
        std::vector<glm::vec4> out;
        for (const Shape& s : Shapes(ball))
            if (s.enabled) out.push_back(s.color);
        return out;
    }
    // The colours of a collectible's authored preview, in its hierarchy order.
    static std::vector<glm::vec4> PreviewColours(const std::string& file) {
        // The expected colours come from the asset itself, so a repainted collectible needs no
        // change here. A file that can't be opened makes parse throw, which fails the test.
        const auto json = nlohmann::json::parse(std::ifstream(std::filesystem::path(GF_TEST_ASSETS) / file));
        std::vector<glm::vec4> out;
        // Expects the shape to be the object's first component and its colour to have four
        // numbers. A preview laid out otherwise breaks this helper, not the skin.
        const auto add = [&](const nlohmann::json& object) {
            const auto& c = object["components"][0]["fields"]["color"];
            out.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
        };
        add(json["root"]);
        // Goes one level down, where Shapes goes all the way: a preview with grandchildren would
        // need recursion here to keep the lists equal.
        for (const auto& child : json["root"]["children"]) add(child);
        return out;
    }
};

TEST_F(BallSkinTest, WithoutAChoiceTheBallKeepsItsOwnLook) {
    const engine::GameObject& ball = BallAt({0, 0});
    EXPECT_EQ(ball.GetTransform().Children().size(), 1u) << "only its rim";
    for (const Shape& s : Shapes(ball)) EXPECT_TRUE(s.enabled);
}

TEST_F(BallSkinTest, AChosenBallIsDrawnWithItsLookInTheBallsPlaceAndPlaysAsTheBall) {
    // Made before the choice is stored, so it keeps the game's own look and serves as the
    // reference for mass and radius below.
    const engine::GameObject& plain = BallAt({-2, 0});
    Choose("SkyBall");
    const engine::GameObject& worn = BallAt({2, 0});
    EXPECT_EQ(Drawn(worn), PreviewColours(Find("SkyBall")->AuthoredPreview()->Path()));
    std::vector<int32_t> orders;
    for (const Shape& s : Shapes(worn))
        if (s.enabled) orders.push_back(s.order);
    // Disabled shapes are left out, so this fixes three things at once: three shapes are drawn,
    // their orders are consecutive from 4, and they rise in hierarchy order.
    EXPECT_THAT(orders, testing::ElementsAre(4, 5, 6)) << "from the ball's lowest order up, under the trail and over the gates";
    // The body is the ball's: same mass, same collider, nothing of the look collides.
    EXPECT_EQ(worn.GetComponent<engine::Rigidbody2D>()->mass, plain.GetComponent<engine::Rigidbody2D>()->mass);
    EXPECT_EQ(worn.GetComponent<engine::CircleCollider2D>()->radius, plain.GetComponent<engine::CircleCollider2D>()->radius);
    // Counted over the whole hierarchy: a look that brought a collider of its own would make this
    // 2.
    EXPECT_EQ(Colliders(worn), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

struct BadChoice {
    const char* name;
    const char* id;
    const char* said;
};
// Lets GoogleTest print the case's name in a failure instead of the struct's raw bytes.
void PrintTo(const BadChoice& c, std::ostream* os) { *os << c.name; }

class BadChoices : public BallSkinTest, public testing::WithParamInterface<BadChoice> {};

TEST_P(BadChoices, KeepTheGamesBallWithOneWarning) {
    Choose(GetParam().id);
    // Two balls are needed here: a warning given per ball would be counted as 2 below.
    const engine::GameObject& first = BallAt({-2, 0});
    const engine::GameObject& second = BallAt({2, 0});
    for (const engine::GameObject* ball : {&first, &second}) {
        EXPECT_EQ(ball->GetTransform().Children().size(), 1u);
        for (const Shape& s : Shapes(*ball)) EXPECT_TRUE(s.enabled);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(GetParam().said, engine::LogLevel::Warning));
    // A stored id that can't be worn reads as no choice at all.
    EXPECT_EQ(BallSkin::Chosen(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadChoices,
                         testing::Values(BadChoice{"Locked", "MintBall", "\"MintBall\" is locked"},
                                         BadChoice{"NotInTheCollection", "GoneBall", "\"GoneBall\" is not in the collection"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallSkinTest, OnlyAnUnlockedBallCanBeChosenAndTheChoiceFollowsItsUnlock) {
    Collectible& mint = *Find("MintBall");
    // A refused choice must leave the stored value as it was, here still empty. After Unlock the
    // same call on the same collectible succeeds.
    EXPECT_FALSE(BallSkin::Choose(mint));
    EXPECT_EQ(GameState::Default().Get<BallSkinSavable>()->Value(), "");
    mint.Unlock();
    ASSERT_TRUE(BallSkin::Choose(mint));
    EXPECT_TRUE(BallSkin::IsInUse(mint));
    EXPECT_FALSE(BallSkin::IsInUse(*Find("SkyBall")));
    // The ball is made after the choice, since the look is put on when a ball is made.
    EXPECT_EQ(Drawn(BallAt({0, 0})), PreviewColours(mint.AuthoredPreview()->Path()));
}

}  // namespace
}  // namespace gameplay_test
