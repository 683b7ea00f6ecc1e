/*
 * Checks that components are updated in the order of the node trees, whatever was done to the
 * trees beforehand. Test components push their tags into a log reached through g_log, which a
 * LogScope must have set before a frame runs. After a change the expected order is worked out by
 * walking the live trees afresh, then compared with what the engine logged. A second test spells
 * out the log by hand to pin where Start falls among the Updates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
std::vector<std::string>* g_log = nullptr;

// Logs its tag at Start and at every Update.
class Ticker : public Component {
 public:
  explicit Ticker(std::string tag) : tag_(std::move(tag)) {}
  const std::string& tag() const { return tag_; }
  void Start() override { g_log->push_back("start " + tag_); }
  void Update(float) override { g_log->push_back(tag_); }

 private:
  std::string tag_;
};

// Has a Start and no Update: the engine stops asking it once it has started.
class Starter : public Component {
 public:
  explicit Starter(std::string tag) : tag_(std::move(tag)) {}
  void Start() override { g_log->push_back("start " + tag_); }

 private:
  std::string tag_;
};

// Points g_log at its own log for as long as it lives. Scopes must not overlap, because the
// destructor sets the pointer to null and does not restore an earlier one.
struct LogScope {
  std::vector<std::string> log;
  LogScope() { g_log = &log; }
  ~LogScope() { g_log = nullptr; }
};

// The tickers an Update pass should reach, found by walking the trees as the frame order says:
// the persistent tree first, parents before children, a node's components in the order added.
void InTreeOrder(const Node* node, std::vector<std::string>& out) {
  // A switched-off node hides its whole subtree: with B off, c1 goes along with b1 and b2, leaving
  // a1 e1.
  if (!node->activeSelf()) return;
  for (const auto& c : node->components())
    if (const auto* t = dynamic_cast<const Ticker*>(c.get())) out.push_back(t->tag());
  for (const auto& child : node->children()) InTreeOrder(child.get(), out);
}

std::vector<std::string> InTreeOrder(Engine& engine) {
  std::vector<std::string> out;
  // The persistent tree comes first, so moving E there gives e1 a1 b1 b2 c1.
  InTreeOrder(engine.persistentRoot(), out);
  InTreeOrder(engine.sceneRoot(), out);
  return out;
}

// Only the Updates of one frame, without the Starts.
std::vector<std::string> UpdatesOf(TestWorld& world, LogScope& scope) {
  scope.log.clear();
  world.Frame();
  // A component switched on or added by the change starts in this same frame. With B/D on, the log
  // holds "start d1" before "d1", and the expected list has no such entry.
  std::erase_if(scope.log, [](const std::string& s) { return s.starts_with("start "); });
  return scope.log;
}
}  // namespace

// A: a1 | B: b1 s (Starter) b2 | B/C: c1 | B/D (switched off): d1 | E: e1
TEST(UpdateOrder, UpdatesFollowTheTreeThroughEveryChangeOfIt) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> change;
  };
  const Case cases[] = {
      {"as built", [](TestWorld&) {}},
      {"a node put first among its siblings",
       [](TestWorld& w) { w.Find("E")->SetAsFirstSibling(); }},
      {"a node put last among its siblings", [](TestWorld& w) { w.Find("A")->SetAsLastSibling(); }},
      {"a child moved before its sibling", [](TestWorld& w) { w.Find("B/D")->SetSiblingIndex(0); }},
      {"a switched-off node switched on", [](TestWorld& w) { w.Find("B/D")->SetActive(true); }},
      {"a parent switched off", [](TestWorld& w) { w.Find("B")->SetActive(false); }},
      {"a subtree moved under another node",
       [](TestWorld& w) { w.Find("B")->SetParent(w.Find("E")); }},
      {"a subtree moved to the persistent tree, which updates first",
       [](TestWorld& w) { w.engine().DontDestroyOnLoad(w.Find("E")); }},
      {"a component added to a node with children",
       [](TestWorld& w) { w.Find("B")->AddComponent<Ticker>("b3"); }},
      {"a component added to a new node in the middle",
       [](TestWorld& w) {
         Node* n = w.Find("B")->AddChild("N");
         // The node is moved before it gets its component, so n1 has to land between c1 and e1
         // although it was added last.
         n->SetSiblingIndex(1);
         n->AddComponent<Ticker>("n1");
       }},
      {"a subtree destroyed",
       [](TestWorld& w) {
         w.Find("B/C")->Destroy();
         // This frame lets the destroy take effect before the orders are compared. Its own log
         // entries don't count, since UpdatesOf clears the log first.
         w.Frame();
       }},
      {"a node destroyed and its neighbour moved in the same frame",
       [](TestWorld& w) {
         w.Find("A")->Destroy();
         w.Find("E")->SetAsFirstSibling();
         w.Frame();
       }},
  };
  for (const Case& c : cases) {
    // Declared before the world so that it is destroyed after it: g_log stays valid for as long as
    // the world's components exist.
    LogScope scope;
    TestWorld world;
    world.Build([](Node* root) {
      root->AddChild("A")->AddComponent<Ticker>("a1");
      Node* b = root->AddChild("B");
      b->AddComponent<Ticker>("b1");
      b->AddComponent<Starter>("s");
      b->AddComponent<Ticker>("b2");
      b->AddChild("C")->AddComponent<Ticker>("c1");
      Node* d = b->AddChild("D");
      d->AddComponent<Ticker>("d1");
      d->SetActive(false);
      root->AddChild("E")->AddComponent<Ticker>("e1");
    });
    // Gets the first Starts over with, so the change meets a tree that is already being updated.
    world.Frame();
    c.change(world);
    EXPECT_EQ(UpdatesOf(world, scope), InTreeOrder(world.engine())) << c.name;
  }
}

TEST(UpdateOrder, StartsComeOnceInTreeOrderAmongTheUpdatesEvenWithoutAnUpdate) {
  LogScope scope;
  TestWorld world;
  world.Build([](Node* root) {
    root->AddChild("A")->AddComponent<Ticker>("a");
    Node* later = root->AddChild("Later");
    later->AddComponent<Starter>("later");
    later->SetActive(false);
    root->AddChild("B")->AddComponent<Starter>("b");
    root->AddChild("C")->AddComponent<Ticker>("c");
  });
  world.Frame();
  // Starts are not a pass of their own: "a" updates before "start b" is logged. B has nothing to
  // update, yet it still starts in its place.
  EXPECT_EQ(scope.log, (std::vector<std::string>{"start a", "a", "start b", "start c", "c"}));
  scope.log.clear();
  world.Find("Later")->SetActive(true);
  world.Frame(2);
  // Later sits between A and B, so its Start falls between "a" and "c" in the first of the two
  // frames. The second frame logs just "a" and "c", as nobody starts twice.
  EXPECT_EQ(scope.log, (std::vector<std::string>{"a", "start later", "c", "a", "c"}));
}
