/*
 * Checks the node tree through a test world: the order of component hooks, destruction at the end
 * of a frame, positions, sibling order, lookup by path or type, and nodes kept across screens. A
 * test hands the world a builder that adds nodes and components; waking starts after the builder
 * has returned, and further hooks follow as frames run or nodes are switched on and off. The Hooks
 * components write into one list through a global pointer, so a test using them needs a LogScope
 * that outlives its world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
std::vector<std::string>* g_log = nullptr;

class Hooks : public Component {
 public:
  explicit Hooks(std::string tag) : tag_(std::move(tag)) {}
  Node* wired = nullptr;  // set by the screen builder after AddComponent
  bool wiredAtAwake = false;
  void Awake() override {
    wiredAtAwake = wired != nullptr;
    Log("Awake");
  }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update(float) override {
    // Only the first Update is recorded, so the number of frames run does not change the expected
    // list.
    if (!updated_) Log("Update");
    updated_ = true;
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  // Needs a live LogScope, as g_log is null outside one. The tag in front lets one list show the
  // order across several nodes.
  void Log(const char* hook) { g_log->push_back(tag_ + "." + hook); }
  std::string tag_;
  bool updated_ = false;
};

// Declare it before the world: locals are destroyed in reverse order, so any hook run while the
// world goes still finds the list.
struct LogScope {
  std::vector<std::string> log;
  LogScope() { g_log = &log; }
  ~LogScope() { g_log = nullptr; }
};
}  // namespace

TEST(Node, LifecycleRunsInOrderAndWaitsForTheScreenToBeWired) {
  LogScope scope;
  TestWorld world;
  Hooks* a = nullptr;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("A");
    a = n->AddComponent<Hooks>("a");
    // Set only after AddComponent has returned, so wiredAtAwake is true only if Awake waits for
    // the builder to finish.
    a->wired = root;
    Node* hidden = root->AddChild("Popup");
    hidden->AddComponent<Hooks>("popup");
    // Switched off before anything wakes, so the first expected list has no popup lines at all.
    hidden->SetActive(false);
  });
  EXPECT_TRUE(a->wiredAtAwake);
  world.Frame();
  EXPECT_EQ(scope.log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

  scope.log.clear();
  world.Find("Popup")->SetActive(true);  // a popup wakes on its first activation
  // The second activation adds OnEnable alone, because Awake runs once. Start is not in the list
  // either: it waits for the next frame.
  world.Find("Popup")->SetActive(false);
  world.Find("Popup")->SetActive(true);
  EXPECT_EQ(scope.log, (std::vector<std::string>{"popup.Awake", "popup.OnEnable", "popup.OnDisable",
                                                 "popup.OnEnable"}));

  scope.log.clear();
  world.Find("A")->Destroy();
  EXPECT_NE(world.Find("A"), nullptr);  // destruction waits for the end of the frame
  EXPECT_TRUE(scope.log.empty());
  world.Frame();
  EXPECT_EQ(world.Find("A"), nullptr);
  // The popup's Start was still due from its activation. It runs within the frame, ahead of the
  // destruction at its end, so it comes first and OnDestroy last.
  EXPECT_EQ(scope.log[0], "popup.Start");
  EXPECT_EQ(scope.log.back(), "a.OnDestroy");
}

TEST(Node, RefForgetsADestroyedNode) {
  TestWorld world;
  Node* n = nullptr;
  world.Build([&](Node* root) { n = root->AddChild("N")->AddChild("Child"); });
  NodeRef ref = n->ref();
  EXPECT_EQ(ref.get(), n);
  // Only the parent is destroyed, and the reference to its child must turn null too. From the end
  // of the next frame the raw pointer n must not be followed.
  world.Find("N")->Destroy();
  world.Frame();
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Node, WorldPositionFollowsParentsScaleAndRotation) {
  TestWorld world;
  Node *parent = nullptr, *child = nullptr;
  world.Build([&](Node* root) {
    parent = root->AddChild("P");
    child = parent->AddChild("C");
  });
  parent->localPosition = {100, 50};
  parent->localScale = {2, 2, 1};
  parent->localRotation = 90;
  child->localPosition = {10, 0};
  // The parent scales, then turns, then moves: (10, 0) becomes (20, 0), a quarter turn makes it
  // (0, 20), and adding (100, 50) gives (100, 70).
  const Vec3 p = child->position();
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 70, 1e-3);
  // The same steps backwards: (-100, -50) from the parent, turned back to (-50, 100) and halved,
  // gives a local position of (-25, 50).
  child->SetPosition({0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-3);
  EXPECT_NEAR(child->position().y, 0, 1e-3);
}

TEST(Node, SiblingOrderAndFindByPath) {
  TestWorld world;
  world.Build([&](Node* root) {
    Node* board = root->AddChild("Board");
    for (const char* name : {"A", "B", "C"}) board->AddChild(name);
  });
  Node* board = world.Find("Board");
  // A, B, C becomes B, C, A, so B is at index 0 and A at index 2.
  world.Find("Board/A")->SetAsLastSibling();
  EXPECT_EQ(board->GetChild(0)->name(), "B");
  EXPECT_EQ(board->GetChild(2)->name(), "A");
  world.Find("Board/A")->SetSiblingIndex(0);
  EXPECT_EQ(board->GetChild(0)->name(), "A");
  // The path leaves out the root, so it can be handed to Find again.
  EXPECT_EQ(world.Find("Board/C")->Path(), "Board/C");
  EXPECT_EQ(world.Find("Board/Z"), nullptr);
}

TEST(Node, DontDestroyOnLoadKeepsANodeAcrossScreens) {
  TestWorld world;
  world.engine().scenes().Register("One", {[](Node* root) {
                                     Node* music = root->AddChild("Music");
                                     root->engine().DontDestroyOnLoad(music);
                                     root->AddChild("Local");
                                   }});
  world.engine().scenes().Register("Two", {[](Node* root) { root->AddChild("Other"); }});
  world.Load("One");
  world.Load("Two");
  EXPECT_NE(world.Find("Music"), nullptr);
  EXPECT_EQ(world.Find("Local"), nullptr);
  EXPECT_NE(world.Find("Other"), nullptr);
}

namespace {
// Moves its own node out of the screen as it wakes, as the music player does.
class KeepsAlive : public Component {
 public:
  void Awake() override { engine().DontDestroyOnLoad(node()); }
};
class Wakes : public Component {
 public:
  bool awake = false;
  void Awake() override { awake = true; }
};
}  // namespace

TEST(Node, ANodeLeavingTheScreenAsItWakesDoesNotStopItsSiblingsWaking) {
  TestWorld world;
  Wakes* sibling = nullptr;
  Wakes* underPanel = nullptr;
  world.Build([&](Node* root) {
    // The order matters: Music leaves the list of children during its own Awake, and a walk by
    // index over that list would then step past Next.
    root->AddChild("Music")->AddComponent<KeepsAlive>();
    sibling = root->AddChild("Next")->AddComponent<Wakes>();
  });
  EXPECT_TRUE(sibling->awake);
  EXPECT_NE(world.engine().persistentRoot()->Find("Music"), nullptr);

  world.Build([&](Node* root) {
    Node* panel = root->AddChild("Panel");
    // The same again for nodes that wake through SetActive on a parent instead of after the
    // builder.
    panel->SetActive(false);
    panel->AddChild("Music2")->AddComponent<KeepsAlive>();
    underPanel = panel->AddChild("Next")->AddComponent<Wakes>();
  });
  world.Find("Panel")->SetActive(true);
  EXPECT_TRUE(underPanel->awake);
}

TEST(Node, GetComponentFindsTheFirstOfATypeAsComponentsAreAdded) {
  TestWorld world;
  Node* n = nullptr;
  world.Build([&](Node* root) { n = root->AddChild("N"); });
  auto* image = n->AddComponent<Image>();
  EXPECT_EQ(n->GetComponent<Label>(), nullptr);
  // A lookup by base type finds the image as well, and below it still gives the image although a
  // label and a second image were added later.
  EXPECT_EQ(n->GetComponent<Graphic>(), image);
  auto* label = n->AddComponent<Label>();
  // "None" was the answer a moment ago; now there is one.
  EXPECT_EQ(n->GetComponent<Label>(), label);
  n->AddComponent<Label>();
  n->AddComponent<Image>();
  EXPECT_EQ(n->GetComponent<Label>(), label);
  EXPECT_EQ(n->GetComponent<Graphic>(), image);
  EXPECT_EQ(n->GetComponent<Drawable>(), static_cast<Drawable*>(image));
  // A component searches the node it sits on, not just itself.
  EXPECT_EQ(label->GetComponent<Image>(), image);
}
