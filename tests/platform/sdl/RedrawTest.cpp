#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(WholeOrDamaged, RedrawTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Damaged" : "Whole"; });

}  // namespace
