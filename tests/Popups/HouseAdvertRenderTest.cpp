#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Popups/HouseAdvert.h"
#include "Popups/HouseBanner.h"
#include "Protocol/LoginResult.h"
#include "Scenes/Palette.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ads/DesktopAds.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using Brivane::Popups::HouseAdvert;
using Brivane::Popups::HouseBanner;
using platform::Color;
using platform::Node;
using platform::Vec2;

const Color kSheet = Scenes::Palette::kAdvertSheet;

float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

struct Case {
  const char* scene;
  const char* lang;
  const char* part;  // a bright part of the screen, away from the advert's own parts
  int width = 1280;
  int height = 720;
};

// The house advert and banner drawn by the software renderer on the screens that carry them,
// in each language.
class HouseAdvertRenderTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    world = std::make_unique<SoftwareWorld>(GetParam().width, GetParam().height);
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = GetParam().lang;
    Scenes::RegisterAll(world->engine().scenes());
    platform::Prefs::SetString("gold0", "50000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_7");
    Protocol::LoginResult::Load(0);
    // The screens' own banner requests find no ad, so that the strip loads when the test says.
    platform::ads::DesktopAds::Current().config().banner.loads = false;
    world->Load(GetParam().scene);
    world->Frames(2);
    advert = HouseAdvert::Current();
    banner = HouseBanner::Current();
    ASSERT_NE(advert, nullptr);
    ASSERT_NE(banner, nullptr);
  }
  Color At(Node* node, Vec2 local = {}) { return world->PixelAt(node->WorldMatrix().Apply(local)); }
  std::string Name(const std::string& what) {
    return what + "_" + GetParam().scene + "_" + GetParam().lang + "_" +
           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }

  std::unique_ptr<SoftwareWorld> world;
  HouseAdvert* advert = nullptr;
  HouseBanner* banner = nullptr;
};

TEST_P(HouseAdvertRenderTest, TheBannerIsANightBlueStripWithItsGameOnceLoaded) {
  world->Settle();
  Node* strip = banner->strip;
  // A point of the strip's face, clear of its art and texts.
  const Vec2 face{-HouseBanner::kWidth / 2 + 82, -HouseBanner::kHeight / 2 + 5};
  const auto navy = [](Color c) { return c.b > c.r + 0.04f && c.b > c.g + 0.04f; };
  const Color before = world->PixelAt(strip->WorldMatrix().Apply(face));
  EXPECT_FALSE(navy(before)) << "the screen under the strip is not the strip's colour";

  banner->Load();
  world->Frames(2);
  world->Settle();
  world->Save(Name("house_banner"));
  const Color on = At(strip, face);
  EXPECT_TRUE(navy(on));
  EXPECT_LT(Luma(on), 0.3f);
  // The game's art at the strip's left end is bright and coloured.
  const Color art = At(banner->imgIcon->node(), {0, 8});
  EXPECT_GT(Saturation(art), 0.25f);
  EXPECT_FALSE(banner->txtName->text.empty());
}

TEST_P(HouseAdvertRenderTest, TheAdvertCoversTheScreenCountsDownAndThenOffersItsCloseButton) {
  Node* part = world->Find(GetParam().part);
  ASSERT_NE(part, nullptr);
  world->Settle();
  ASSERT_GT(ColorDistance(At(part), kSheet), 0.3f);
  advert->Show({});
  world->Frames(2);
  world->Settle();
  world->Save(Name("house_advert_countdown"));
  // Nothing of the screen shows through the sheet.
  EXPECT_LT(ColorDistance(At(part), kSheet), 0.12f);
  EXPECT_GT(Saturation(At(advert->imgArt->node(), {-150, 60})), 0.2f);
  const Color install = At(advert->btnInstall->node(), {-110, 0});
  EXPECT_GT(install.g, install.r + 0.15f) << "the call to action is a green button";
  // Inside the countdown's ring, off its digit: the dark track.
  Node* ringNode = advert->countdown;
  const Color track = At(ringNode, {-15, 15});
  EXPECT_LT(Luma(track), 0.35f);
  // The ring itself, full at the start, in the advert's gold: the brightest point along the
  // ring's top.
  Color ring{0, 0, 1, 1};
  for (float y = 14; y <= 31; y += 0.5f)
    if (const Color c = At(ringNode, {0, y}); c.r - c.b > ring.r - ring.b) ring = c;
  EXPECT_GT(ring.r, 0.55f);
  EXPECT_GT(ring.r - ring.b, 0.3f);

  // Halfway, the progress bar under the art has filled its first half only.
  world->Frames(static_cast<int>(advert->countdownSeconds * 30));
  Node* bar = advert->imgProgress->node();
  const float barWidth = bar->size.x;
  const Color done = At(bar, {-barWidth / 4, 0}), ahead = At(bar, {barWidth / 4, 0});
  EXPECT_GT(done.r - done.b, 0.3f) << "the part played is gold";
  EXPECT_LT(Saturation(ahead), 0.15f) << "the part to come is the dim track";

  world->Frames(static_cast<int>(advert->countdownSeconds * 30) + 5);
  world->Settle();
  world->Save(Name("house_advert_close"));
  // The close button's gold face now stands where the track was.
  EXPECT_GT(Luma(At(ringNode, {-15, 15})), 0.5f);
  EXPECT_EQ(advert->txtReward->text, Core::Model::Helper::GetText("advert_reward_earned"));
}

// Each screen in each language, in the window shapes of a wide phone, a 5:3 one and a 4:3
// tablet.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (auto [width, height] : {std::pair{1280, 720}, {800, 480}, {960, 720}})
    for (const char* lang : {"en", "vi"}) {
      cases.push_back({"LobbyScene", lang, "Lobby/BtnGift/Icon", width, height});
      cases.push_back({"DiskShakeScene", lang, "Hud/ChipSelector/Chip_5", width, height});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseAdvertRenderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "_" + info.param.lang + "_" +
                                  std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
