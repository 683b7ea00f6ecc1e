#include <gtest/gtest.h>

#include <functional>

#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// Two worlds show the same screen: one draws every frame, the other only the frames that change,
// and with the parameter only around what changed.
class RedrawTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    changes.renderer().SetRedrawOnlyChanges(true);
    changes.renderer().SetRedrawOnlyDamage(GetParam());
    for (SoftwareWorld* w : {&every, &changes}) {
      ASSERT_TRUE(w->target().ok());
      w->Build([&](Node* root) {
        Node* coin = root->AddChild("Coin");
        coin->size = {120, 120};
        coin->AddComponent<Image>()->sprite =
            w->engine().resources().LoadSheet("GUI")->Find("coin");
        Node* text = root->AddChild("Text");
        text->localPosition = {0, -150, 0};
        text->size = {400, 60};
        text->AddComponent<Label>()->text = "Tài Xỉu";
      });
    }
  }
  // Draws a frame in both; true when the one that skips unchanged frames drew it.
  bool Frame() {
    every.Draw();
    changes.Draw();
    return changes.renderer().frameChanged();
  }
  void ExpectSamePicture(const char* when) {
    for (int y = 0; y < 720; y += 3)
      for (int x = 0; x < 1280; x += 3)
        ASSERT_EQ(every.target().PixelAt(x, y), changes.target().PixelAt(x, y))
            << when << " at " << x << "," << y;
  }

  SoftwareWorld every;
  SoftwareWorld changes;
};

TEST_P(RedrawTest, OnlyAChangedScreenIsDrawnAndThePictureStaysTheSame) {
  EXPECT_TRUE(Frame());
  // The image settles at its size over the next frames, which are drawn too; then nothing is.
  int drawn = 0;
  for (int i = 0; i < 10; ++i) drawn += Frame() ? 1 : 0;
  EXPECT_GE(drawn, 1);
  EXPECT_LT(drawn, 10);
  EXPECT_FALSE(Frame());
  ExpectSamePicture("still");

  for (SoftwareWorld* w : {&every, &changes}) w->Find("Coin")->localPosition = {200, 0, 0};
  EXPECT_TRUE(Frame());
  ExpectSamePicture("moved");
  for (SoftwareWorld* w : {&every, &changes}) w->Find("Coin")->localPosition = {40, -140, 0};
  EXPECT_TRUE(Frame());
  ExpectSamePicture("moved over the text");
  for (SoftwareWorld* w : {&every, &changes}) w->Find("Text")->GetComponent<Label>()->text = "Xỉu";
  EXPECT_TRUE(Frame());
  ExpectSamePicture("new text");
  for (int i = 0; i < 10; ++i) Frame();
  ExpectSamePicture("settled again");
  // Asked to, it draws an unchanged frame again (a window uncovered).
  changes.renderer().RedrawNextFrame();
  EXPECT_TRUE(Frame());
}

TEST_P(RedrawTest, ChangesApartAndPartsComingAndGoingLookAsAWholeFrameWould) {
  for (SoftwareWorld* w : {&every, &changes}) {
    const Sprite* coin = w->engine().resources().LoadSheet("GUI")->Find("coin");
    for (const char* name : {"Left", "Middle", "Right"}) {
      Node* n = w->engine().sceneRoot()->AddChild(name);
      n->size = {90, 90};
      n->AddComponent<Image>()->sprite = coin;
    }
    w->Find("Left")->localPosition = {-500, 250, 0};
    w->Find("Right")->localPosition = {500, -250, 0};
    w->Find("Middle")->SetActive(false);
  }
  auto each = [&](const std::function<void(SoftwareWorld&)>& change) {
    for (SoftwareWorld* w : {&every, &changes}) change(*w);
  };
  for (int i = 0; i < 12; ++i) Frame();
  ExpectSamePicture("settled");

  // Two corners change: two boxes there, not one over the whole screen between them.
  each([](SoftwareWorld& w) {
    w.Find("Left")->localPosition = {-480, 240, 0};
    w.Find("Right")->localPosition = {520, -260, 0};
  });
  EXPECT_TRUE(Frame());
  ExpectSamePicture("both corners moved");
  if (GetParam()) {
    const auto& boxes = changes.renderer().lastDamage();
    EXPECT_EQ(boxes.size(), 2u);
    for (const SDL_Rect& box : boxes) EXPECT_LT(box.w * box.h, 200 * 200);
  }

  // A part that appears between others, then one that goes, then several at once.
  each([](SoftwareWorld& w) { w.Find("Middle")->SetActive(true); });
  EXPECT_TRUE(Frame());
  ExpectSamePicture("a part appeared");
  each([](SoftwareWorld& w) { w.Find("Coin")->SetActive(false); });
  EXPECT_TRUE(Frame());
  ExpectSamePicture("a part went");
  each([](SoftwareWorld& w) {
    w.Find("Coin")->SetActive(true);
    w.Find("Middle")->SetActive(false);
    w.Find("Text")->GetComponent<Label>()->text = "Xỉu";
    w.Find("Left")->localPosition = {-300, 0, 0};
  });
  EXPECT_TRUE(Frame());
  ExpectSamePicture("several changes");

  // Turned and growing parts are drawn the general way, frame after frame.
  for (int i = 1; i <= 20; ++i) {
    each([i](SoftwareWorld& w) {
      w.Find("Left")->localRotation = 7.f * static_cast<float>(i);
      const float s = 1 + 0.03f * static_cast<float>(i);
      w.Find("Right")->localScale = {s, s, 1};
    });
    EXPECT_TRUE(Frame());
    ExpectSamePicture("turning and growing");
  }
}

INSTANTIATE_TEST_SUITE_P(WholeOrDamaged, RedrawTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Damaged" : "Whole"; });

}  // namespace
