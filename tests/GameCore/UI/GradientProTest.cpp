/*
 * Recolours small hand-made meshes and compares the vertex colours with hand-computed blends of
 * red and blue. The first tests call the static Apply on plain vertex lists; the last attaches the
 * component to a node, whose active state decides whether ModifyMesh acts.
 */
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/UI/GradientPro.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using Core::UI::Color32;
using Core::UI::GradientPro;
using Core::UI::UIVertex;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The vertices of a text line 100 units high, in the order a mesh lists them, plus one vertex
// at 30 % of the height.
std::vector<UIVertex> Mesh() {
  // Vertices 0 and 1 form the top edge, 2 and 3 the bottom, 0 and 3 the left. No colour is given,
  // so they start as a default Color32.
  return {{{0, 100, 0}, {}, {0, 1}},
          {{40, 100, 0}, {}, {1, 1}},
          {{40, 0, 0}, {}, {1, 0}},
          {{0, 0, 0}, {}, {0, 0}},
          {{20, 30, 0}, {}, {0.5f, 0.3f}}};
}

TEST(GradientPro, VerticalRunsFromEndAtTheBottomToStartAtTheTop) {
  auto mesh = Mesh();
  GradientPro::Apply(mesh, GradientPro::Type::Vertical, 0, kRed, kBlue);
  EXPECT_EQ(mesh[0].color, kRed);
  EXPECT_EQ(mesh[1].color, kRed);
  EXPECT_EQ(mesh[2].color, kBlue);
  EXPECT_EQ(mesh[3].color, kBlue);
  // At height 30 of 100 the blend is 30 % red: 0.3 * 255 = 76.5 becomes 76 and 0.7 * 255 = 178.5
  // becomes 178.
  EXPECT_EQ(mesh[4].color, (Color32{76, 0, 178, 255})) << "truncated, not rounded";
  EXPECT_EQ(mesh[4].uv, (platform::Vec2{0.5f, 0.3f}));
  EXPECT_EQ(mesh[4].position, platform::Vec3(20, 30, 0));
}

TEST(GradientPro, HorizontalAndOffset) {
  auto mesh = Mesh();
  GradientPro::Apply(mesh, GradientPro::Type::Horizontal, 0, kRed, kBlue);
  EXPECT_EQ(mesh[0].color, kBlue) << "left";
  EXPECT_EQ(mesh[1].color, kRed) << "right";
  EXPECT_EQ(mesh[4].color, (Color32{127, 0, 127, 255})) << "half way";

  mesh = Mesh();
  GradientPro::Apply(mesh, GradientPro::Type::Vertical, 0.5f, kRed, kBlue);
  // The offset is taken off the relative height: 1 - 0.5 leaves an even blend here, and 0.3 - 0.5
  // falls below 0 in the next check.
  EXPECT_EQ(mesh[0].color, (Color32{127, 0, 127, 255})) << "the top no longer reaches Start";
  EXPECT_EQ(mesh[4].color, kBlue) << "30 % minus the offset clamps to End";

  mesh = Mesh();
  GradientPro::Apply(mesh, GradientPro::Type::Vertical, -0.5f, kRed, kBlue);
  EXPECT_EQ(mesh[3].color, (Color32{127, 0, 127, 255})) << "the bottom no longer reaches End";
  EXPECT_EQ(mesh[0].color, kRed);
}

// With both points at height 5 there is no extent to divide by, so the blend has to fall back to
// 0.
TEST(GradientPro, FlatElementTakesEndColour) {
  std::vector<UIVertex> line = {{{0, 5, 0}, {}, {}}, {{10, 5, 0}, {}, {}}};
  GradientPro::Apply(line, GradientPro::Type::Vertical, 0, kRed, kBlue);
  EXPECT_EQ(line[0].color, kBlue);
  EXPECT_EQ(line[1].color, kBlue);
  std::vector<UIVertex> none;
  GradientPro::Apply(none, GradientPro::Type::Vertical, 0, kRed, kBlue);
  EXPECT_TRUE(none.empty());
}

TEST(GradientPro, OnlyAnActiveModifierRecolours) {
  TestWorld world;
  GradientPro* gradient = nullptr;
  world.Build([&](platform::Node* root) {
    gradient = root->AddChild("Title")->AddComponent<GradientPro>();
  });
  EXPECT_EQ(gradient->StartColor(), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(gradient->EndColor(), (Color32{0, 0, 0, 255}));
  gradient->SetColors(kRed, kBlue);

  auto mesh = Mesh();
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh[4].color, (Color32{76, 0, 178, 255}));

  gradient->node()->SetActive(false);
  mesh = Mesh();
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh[4].color, Color32{}) << "left as it was";

  // The bottom pair comes first, and the corners are computed even though the node is still
  // inactive.
  const auto corners = gradient->CornerColors({-50, -20, 100, 40});
  EXPECT_EQ(corners[0], kBlue);
  EXPECT_EQ(corners[1], kBlue);
  EXPECT_EQ(corners[2], kRed);
  EXPECT_EQ(corners[3], kRed);
}

}  // namespace
