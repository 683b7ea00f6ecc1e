/*
 * Moves round colliders about and compares the contacts they report with an exact list, order
 * included. All colliders of a test write to one log, so a single contact leaves two entries, one
 * from each side. Contacts are found while a frame runs, so each move is followed by a frame
 * before the log is read or the next move is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/ui/Collider2D.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
// Adds a collider whose contacts go to `log` as "Self:Other".
Node* AddCollider(Node* parent, const std::string& name, Vec3 at, float radius,
                  std::vector<std::string>& log) {
  Node* n = parent->AddChild(name);
  n->localPosition = at;
  auto* c = n->AddComponent<Collider2D>();
  c->radius = radius;
  // The name is captured by value because the parameter ends with this call; the log is captured
  // by reference and must outlive every frame that can report a contact.
  c->onContactBegin.push_back(
      [&log, name](const std::string& other) { log.push_back(name + ":" + other); });
  return n;
}
}  // namespace

TEST(Contacts, BeginOnceAndTellBothSidesTheOthersName) {
  TestWorld world;
  std::vector<std::string> log;
  Node *a = nullptr, *b = nullptr;
  world.Build([&](Node* root) {
    a = AddCollider(root, "Chip", {-100, 0}, 10, log);
    b = AddCollider(root, "Door", {100, 0}, 10, log);
  });
  world.Frame();
  EXPECT_TRUE(log.empty());

  // The centres are now 15 apart, within the 10 + 10 that the radii reach.
  b->localPosition.x = -85;
  world.Frame(3);  // still touching after the first frame: no more news
  EXPECT_EQ(log, (std::vector<std::string>{"Chip:Door", "Door:Chip"}));

  log.clear();
  b->localPosition.x = 100;
  // This frame spent apart ends the contact. Without it the next touch would count as the old one
  // going on, and nothing would be logged.
  world.Frame();
  b->localPosition.x = -81;  // 19 apart: radii 10 + 10 reach
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Chip:Door", "Door:Chip"}));

  // A radius is in its node's units: scaled down by half, the two no longer reach.
  log.clear();
  b->localPosition.x = 100;
  world.Frame();
  // 18 apart: 10 + 10 * 0.5 = 15 falls short, while at full scale 20 reaches, so the scale alone
  // starts the contact below.
  b->localPosition.x = -82;
  b->localScale = {0.5f, 0.5f, 1};
  world.Frame();
  EXPECT_TRUE(log.empty());
  b->localScale = {1, 1, 1};
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Chip:Door", "Door:Chip"}));
}

TEST(Contacts, HiddenAndDestroyedCollidersTouchNothing) {
  TestWorld world;
  std::vector<std::string> log;
  Node *a = nullptr, *b = nullptr;
  world.Build([&](Node* root) {
    a = AddCollider(root, "Chip", {0, 0}, 10, log);
    b = AddCollider(root->AddChild("Popup"), "Door", {300, 0}, 10, log);
  });
  world.Find("Popup")->SetActive(false);
  // Only 5 from Chip and well within reach, so the parent being off is all that keeps the log
  // empty.
  b->localPosition.x = 5;
  world.Frame();
  EXPECT_TRUE(log.empty());
  world.Find("Popup")->SetActive(true);
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Chip:Door", "Door:Chip"}));

  log.clear();
  b->Destroy();
  world.Frame();
  // Dice takes the very place Door had, so a collider left behind by Door would show up in the
  // log.
  AddCollider(world.engine().sceneRoot(), "Dice", {5, 0}, 10, log);
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Chip:Dice", "Dice:Chip"}));
}

TEST(Contacts, ContactsBegunTogetherAreToldInTreeOrder) {
  TestWorld world;
  std::vector<std::string> log;
  Node *a = nullptr, *b = nullptr, *c = nullptr;
  world.Build([&](Node* root) {
    a = AddCollider(root, "A", {300, 0}, 10, log);
    b = AddCollider(root, "B", {-300, 0}, 10, log);
    c = AddCollider(root, "C", {0, 300}, 10, log);
  });
  world.Frame();
  // Tree order: the persistent tree (C) first, then the screen's (B before A).
  world.engine().DontDestroyOnLoad(c);
  b->SetAsFirstSibling();
  // The three come within 2 to 4 of each other in one frame, which starts three contacts at once.
  // The node earlier in the tree leads each pair, and both sides are told before the next pair: C
  // with B, C with A, then B with A.
  a->localPosition = {0, 0};
  b->localPosition = {2, 0};
  c->localPosition = {4, 0};
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"C:B", "B:C", "C:A", "A:C", "B:A", "A:B"}));
}
