/*
 * Builds a small scene of shapes, text labels and a moving trail in a headless run and saves it as
 * a PNG; there are no expectations, so the picture is for a person to judge. The platform comes
 * first, then the render system and a tagged camera, then the objects, and the screenshot is taken
 * after the trail has moved for twenty frames.
 */
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleTrail.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/support/RuntimeFixture.h"
#include <glm/gtc/quaternion.hpp>
using namespace engine;
class Scratch : public testing_support::RuntimeFixture {};
TEST_F(Scratch, Look) {
  auto p = Platform::Create({.headless = true});
  auto& r = Rt().AddSystem<RenderSystem>();
  auto* cam = ActiveScene().CreateGameObject("cam")->AddComponent<Camera>();
  cam->GetGameObject().SetTag("MainCamera");
  auto shape=[&](ShapeKind k, glm::vec2 pos, glm::vec4 c, float rot=0){ auto* o=ActiveScene().CreateGameObject("s"); o->GetTransform().SetPosition({pos,0}); o->GetTransform().SetRotation(glm::angleAxis(glm::radians(rot), glm::vec3(0,0,1))); auto* s=o->AddComponent<ShapeRenderer>(); s->shape=k; s->color=c; return s;};
  // The integer division breaks the circles into rows of 16, 16 and 8: number 39 has i%16 = 7 and
  // i/16 = 2, so it sits at (-0.25, 3.5).
  for (int i=0;i<40;i++) shape(ShapeKind::Circle, {-2+0.25f*(i%16), 3+0.25f*(i/16)}, {1,0.8f,0.2f,1})->radius=0.12f;
  auto* g = shape(ShapeKind::RoundedBox, {-1.2f, 0}, {0.2f,0.8f,0.4f,0.9f}); g->size={2.2f,0.8f}; g->cornerRadius=0.3f;
  auto* g2 = shape(ShapeKind::RoundedBox, {1.3f, 0}, {0.95f,0.3f,0.35f,0.9f}); g2->size={2.2f,0.8f}; g2->cornerRadius=0.3f;
  auto lab=[&](const char* t, glm::vec2 pos){ auto* o=ActiveScene().CreateGameObject("l"); o->GetTransform().SetPosition({pos,0}); auto* l=o->AddComponent<TextLabel>(); l->SetText(t); l->fontSize=0.6f; l->sortingOrder=5; return l;};
  lab("+ 3", {-1.2f,0}); lab("X 2", {1.3f,0}); lab("1 / 3 Ünïcødé Привет", {0,-1.5f});
  auto* w = shape(ShapeKind::Box, {-2.3f, 2}, {0.9f,0.9f,1,1}, -30); w->size={2.5f,0.15f};
  auto* poly = shape(ShapeKind::Polygon, {0,-3.5f}, {0.3f,0.6f,1,1}); poly->points={{-2,0.8f},{2,0.8f},{1.2f,-0.8f},{0,0.2f},{-1.2f,-0.8f}};
  auto* line = shape(ShapeKind::Line, {0,-4.5f}, {1,1,1,1}); line->points={{-2,0},{-1,0.3f},{0,-0.2f},{1,0.3f},{2,0}}; line->lineWidth=0.1f;
  auto* to = ActiveScene().CreateGameObject("trail"); auto* tr = to->AddComponent<ParticleTrail>(); tr->color={1,1,1,0.9f}; tr->Play();
  // One frame runs after each move, so the trail sees twenty separate positions along a sine, from
  // x = -2 to x = 1.8, not one jump.
  for (int i=0;i<20;i++){ to->GetTransform().SetPosition({-2+i*0.2f, 1.2f+0.4f*std::sin(i*0.5f),0}); Frames(1);} 
  r.SaveScreenshotNow("/tmp/look.png");
}
