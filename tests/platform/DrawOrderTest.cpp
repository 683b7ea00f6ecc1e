#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"
#include "platform/headless/NullRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {
// Each part drawn is told apart by the tag in its colour's red channel.
constexpr float kTagStep = 1.f / 64;

struct Seen {
  int tag;
  float alpha;
};

// Remembers what one frame drew, in order.
class RecordingRenderer : public NullRenderer {
 public:
  void BeginFrame(Vec2 canvas, Color clear) override {
    NullRenderer::BeginFrame(canvas, clear);
    // Without this the parts of earlier draws would stay in front of the new ones, as each check
    // draws again.
    seen.clear();
  }
  void DrawSprite(const SpriteDraw& d) override {
    NullRenderer::DrawSprite(d);
    // Rounding gives back the whole number: tag 5 is stored as 0.078125, and dividing by 1/64
    // makes it 5 again. Texts go into the same list, so their order among the sprites shows.
    seen.push_back({static_cast<int>(std::lround(d.color.r / kTagStep)), d.color.a});
  }
  void DrawText(const TextDraw& d) override {
    NullRenderer::DrawText(d);
    seen.push_back({static_cast<int>(std::lround(d.color.r / kTagStep)), d.color.a});
  }
  std::vector<Seen> seen;
};

class DrawOrderTest : public ::testing::Test {
 protected:
  DrawOrderTest() {
    EngineConfig config;
    auto renderer = std::make_unique<RecordingRenderer>();
    renderer_ = renderer.get();
    config.renderer = std::move(renderer);
    UseNullBackends(config);
    engine_ = std::make_unique<Engine>(std::move(config));
    // The parts here lie on one another for their order to show: none is left out as covered.
    engine_->drawList().SetDropCovered(false);
  }

  static Image* Tagged(Node* node, int tag, float alpha = 1) {
    auto* image = node->AddComponent<Image>();
    image->color = {tag * kTagStep, 0, 0, alpha};
    return image;
  }

  std::vector<int> Drawn() {
    engine_->Draw();
    std::vector<int> tags;
    for (const Seen& s : renderer_->seen) tags.push_back(s.tag);
    return tags;
  }

  float AlphaOf(int tag) {
    engine_->Draw();
    for (const Seen& s : renderer_->seen)
      if (s.tag == tag) return s.alpha;
    // Stands for a part that was not drawn, which no alpha used here can be mistaken for.
    return -1;
  }

  RecordingRenderer* renderer_ = nullptr;
  std::unique_ptr<Engine> engine_;
};
}  // namespace

TEST_F(DrawOrderTest, PartsAreDrawnInTreeOrderThroughEveryChangeOfTheTree) {
  Node *p = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *c1 = nullptr, *d = nullptr;
  engine_->ReplaceScene([&](Node* root) {
    p = root->AddChild("P");
    Tagged(p, 1);
    a = root->AddChild("A");
    Tagged(a, 2);
    b = root->AddChild("B");
    Tagged(b, 3);
    Tagged(b->AddChild("B1"), 4);
    c = root->AddChild("C");  // draws nothing itself, only its child
    c1 = c->AddChild("C1");
    auto* label = c1->AddComponent<Label>();
    label->text = "five";
    label->color = {5 * kTagStep, 0, 0, 1};
    d = root->AddChild("D");
    Tagged(d, 6);
    Tagged(d, 7);  // a node's parts in the order they were added
  });
  EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

  // What survives screen changes is drawn after the screen.
  engine_->DontDestroyOnLoad(p);
  EXPECT_EQ(Drawn(), (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
  b->SetAsFirstSibling();
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 4, 2, 5, 6, 7, 1}));
  // C1 becomes B's last child, so 5 now follows 4 and comes before A's 2.
  c1->SetParent(b);
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 4, 5, 2, 6, 7, 1}));
  // C draws something itself for the first time, and its part takes C's place in the tree, between
  // A and D, not the end of the list.
  Tagged(c, 8);
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 4, 5, 2, 8, 6, 7, 1}));
  b->SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<int>{2, 8, 6, 7, 1}));
  b->SetActive(true);
  d->SetSiblingIndex(0);
  EXPECT_EQ(Drawn(), (std::vector<int>{6, 7, 3, 4, 5, 2, 8, 1}));
  b->Destroy();
  // Destruction is given a frame to take effect, while the changes above are checked without one.
  engine_->Tick(1.f / 60);
  EXPECT_EQ(Drawn(), (std::vector<int>{6, 7, 2, 8, 1}));
  engine_->ReplaceScene([&](Node* root) { Tagged(root->AddChild("New"), 9); });
  EXPECT_EQ(Drawn(), (std::vector<int>{9, 1}));
}

TEST_F(DrawOrderTest, GroupsFadeTheirWholeSubtreeAndHideItAtZero) {
  CanvasGroup *outer = nullptr, *inner = nullptr;
  Image* outerImage = nullptr;
  engine_->ReplaceScene([&](Node* root) {
    Node* o = root->AddChild("Outer");
    outer = o->AddComponent<CanvasGroup>();
    outerImage = Tagged(o, 1);
    Node* i = o->AddChild("Inner");
    inner = i->AddComponent<CanvasGroup>();
    Tagged(i, 2, 0.8f);
    Tagged(root->AddChild("Beside"), 3);
  });
  // Alphas multiply down the tree: Inner's image comes out at 0.8 * 0.5 * 0.5 = 0.2, Outer's own
  // at 0.5, and Beside, under no group, stays at 1.
  outer->alpha = 0.5f;
  inner->alpha = 0.5f;
  EXPECT_FLOAT_EQ(AlphaOf(1), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf(2), 0.2f);
  EXPECT_FLOAT_EQ(AlphaOf(3), 1);

  outer->alpha = 0;
  // At zero the parts are not handed to the renderer at all, rather than drawn with no alpha;
  // Inner's goes too, though its own group is at 0.5.
  EXPECT_EQ(Drawn(), (std::vector<int>{3}));
  outer->alpha = 1;
  EXPECT_FLOAT_EQ(AlphaOf(2), 0.4f);
  // A part switched off hides only itself.
  outerImage->enabled = false;
  EXPECT_EQ(Drawn(), (std::vector<int>{2, 3}));
}

// What opaque parts drawn later cover entirely is left out, and only that: a window-wide sheet
// hides everything before it, labels too; an opaque rectangle hides the images wholly inside it.
TEST_F(DrawOrderTest, PartsCoveredByOpaqueRectanglesDrawnLaterAreLeftOut) {
  struct Case {
    const char* what;
    Vec2 coverSize;
    float coverAlpha;
    float coverTurn;  // degrees
    bool coverHasSprite;
    std::vector<int> drawn;  // 1: an image inside the cover, 2: a label inside it, 3: an image
                             // reaching past it, 4: the cover, 5: an image drawn after it
  };
  const Sprite art{};
  const Case cases[] = {
      {"a window-wide sheet", {4000, 4000}, 1, 0, false, {4, 5}},
      {"a panel", {300, 300}, 1, 0, false, {2, 3, 4, 5}},
      {"a translucent sheet", {4000, 4000}, 0.99f, 0, false, {1, 2, 3, 4, 5}},
      {"a turned panel", {300, 300}, 1, 10, false, {1, 2, 3, 4, 5}},
      {"art, which may have clear pixels", {4000, 4000}, 1, 0, true, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    engine_->drawList().SetDropCovered(true);
    engine_->ReplaceScene([&](Node* root) {
      Node* inside = root->AddChild("Inside");
      inside->size = {100, 100};
      Tagged(inside, 1);
      Node* label = root->AddChild("Label");
      label->size = {100, 40};
      auto* text = label->AddComponent<Label>();
      text->text = "two";
      text->color = {2 * kTagStep, 0, 0, 1};
      Node* past = root->AddChild("Past");
      past->size = {100, 100};
      past->localPosition = {120, 0, 0};
      Tagged(past, 3);
      Node* cover = root->AddChild("Cover");
      cover->size = c.coverSize;
      cover->localRotation = c.coverTurn;
      Image* sheet = Tagged(cover, 4, c.coverAlpha);
      if (c.coverHasSprite) sheet->sprite = &art;
      Node* after = root->AddChild("After");
      after->size = {50, 50};
      Tagged(after, 5);
    });
    EXPECT_EQ(Drawn(), c.drawn) << c.what;
    engine_->drawList().SetDropCovered(false);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4, 5})) << c.what << ", every part drawn";
  }
}
