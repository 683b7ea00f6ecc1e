/*
 * Applies each change in a table to a freshly built tree and compares every node's
 * activeInHierarchy flag with an answer worked out anew from activeSelf up the parent chain. The
 * same comparison runs inside the component hooks: a probe walks both trees whenever it is
 * enabled, disabled or destroyed, and adds what disagrees to a vector it shares with the test
 * body. A case passes when that vector and the comparison made after the change are both empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
// What activeInHierarchy means: the node and every node above it are switched on.
bool ActiveByDefinition(const Node* node) {
  // The climb starts at the node itself, so its own switch counts too; for Leaf it asks Leaf,
  // Cell, Row, Panel and then the root.
  for (const Node* n = node; n; n = n->parent())
    if (!n->activeSelf()) return false;
  return true;
}

// Every node of both trees whose flag disagrees with the definition.
void Disagreements(const Node* node, std::vector<std::string>& out) {
  if (node->activeInHierarchy() != ActiveByDefinition(node)) out.push_back(node->name());
  for (const auto& child : node->children()) Disagreements(child.get(), out);
}

// Walks the persistent tree as well as the screen's, so that a node moved from one to the other is
// still looked at.
std::vector<std::string> Disagreements(Engine& engine) {
  std::vector<std::string> out;
  Disagreements(engine.persistentRoot(), out);
  Disagreements(engine.sceneRoot(), out);
  return out;
}

// Checks the whole world from inside every hook, so that a flag put right only after the hooks
// have run is caught too.
class Probe : public Component {
 public:
  // Has to be set before a hook finds a disagreement, since Check writes through it without a null
  // test; a walk that finds nothing never touches it.
  std::vector<std::string>* wrong = nullptr;
  void OnEnable() override { Check("OnEnable"); }
  void OnDisable() override { Check("OnDisable"); }
  void OnDestroy() override { Check("OnDestroy"); }

 private:
  // An entry such as "Row.OnDisable: Cell" gives the probe's node, the hook that was running and
  // the node whose flag was wrong at that moment.
  void Check(const char* hook) {
    for (const std::string& name : Disagreements(engine()))
      wrong->push_back(node()->name() + "." + hook + ": " + name);
  }
};
}  // namespace

// The screen: Panel > Row > Cell > Leaf, and Hidden (switched off) > Inner. Every node has a probe.
TEST(ActiveInHierarchy, StaysRightThroughEveryChangeOfTheTree) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> change;
  };
  const Case cases[] = {
      {"a parent switched off and on",
       [](TestWorld& w) {
         w.Find("Panel/Row")->SetActive(false);
         w.Find("Panel/Row")->SetActive(true);
         w.Find("Panel")->SetActive(false);
       }},
      {"a node switched on below one that is off",
       [](TestWorld& w) {
         w.Find("Panel/Row/Cell")->SetActive(false);
         w.Find("Panel")->SetActive(false);
         // Cell's own switch is on again while Panel is still off, so the flags of Cell and Leaf
         // must stay false.
         w.Find("Panel/Row/Cell")->SetActive(true);
       }},
      {"moved from under a switched-off node",
       [](TestWorld& w) { w.Find("Hidden/Inner")->SetParent(w.Find("Panel/Row")); }},
      {"moved under a switched-off node",
       [](TestWorld& w) { w.Find("Panel/Row")->SetParent(w.Find("Hidden")); }},
      {"switched off, then moved to the persistent tree",
       [](TestWorld& w) {
         w.Find("Panel/Row")->SetActive(false);
         w.engine().DontDestroyOnLoad(w.Find("Panel/Row"));
       }},
      {"the top node moved to the persistent tree and back",
       [](TestWorld& w) {
         Node* panel = w.Find("Panel");
         w.engine().DontDestroyOnLoad(panel);
         // Hidden is on by the time Panel comes back below it, so Panel's whole subtree has to end
         // up active.
         w.Find("Hidden")->SetActive(true);
         panel->SetParent(w.Find("Hidden"));
       }},
      {"a child added below a switched-off node",
       [](TestWorld& w) { w.Find("Hidden/Inner")->AddChild("New")->AddChild("Newer"); }},
      {"reordered among its siblings",
       [](TestWorld& w) {
         w.Find("Hidden")->SetAsFirstSibling();
         w.Find("Hidden")->SetActive(true);
       }},
      {"a switched-off subtree destroyed",
       [](TestWorld& w) {
         w.Find("Panel/Row")->SetActive(false);
         w.Find("Panel/Row")->Destroy();
         w.Frame();
       }},
      {"an active subtree destroyed, its parent switched off in the same frame",
       [](TestWorld& w) {
         // Panel is switched off between the call to Destroy and the next frame, so the probes
         // watch both changes overlap.
         w.Find("Panel/Row/Cell")->Destroy();
         w.Find("Panel")->SetActive(false);
         w.Frame();
       }},
      {"the screen replaced",
       [](TestWorld& w) { w.Build([](Node* root) { root->AddChild("Other"); }); }},
  };
  for (const Case& c : cases) {
    TestWorld world;
    std::vector<std::string> wrong;
    world.Build([&](Node* root) {
      Node* leaf = root->AddChild("Panel")->AddChild("Row")->AddChild("Cell")->AddChild("Leaf");
      Node* inner = root->AddChild("Hidden")->AddChild("Inner");
      // Climbing from the deepest node gives a probe to Leaf, Cell, Row and Panel; the root ends
      // the loop and gets none.
      for (Node* n = leaf; n != root; n = n->parent()) n->AddComponent<Probe>()->wrong = &wrong;
      for (Node* n = inner; n != root; n = n->parent()) n->AddComponent<Probe>()->wrong = &wrong;
      // Every case therefore starts with Inner switched on itself but inactive through its parent.
      inner->parent()->SetActive(false);
    });
    world.Frame();
    c.change(world);
    EXPECT_EQ(Disagreements(world.engine()), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(wrong, std::vector<std::string>{}) << c.name;
  }
}
