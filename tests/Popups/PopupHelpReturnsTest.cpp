// The help popup's second page: what each door gives back, as the player reads it after a tap
// on its tab, in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "GameCore/Model/Helper.h"
#include "Popups/PopupHelp.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

TEST(PopupHelpReturns, TheReturnsTabShowsEachDoorsReturnInThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char* big;
    const char* face;
  };
  // In each line the share returned and the share kept add up to 100, as in 99.07 + 0.93. The
  // Vietnamese texts write a decimal comma.
  const Case cases[] = {
      {"en", "Big: you get back 99.07 of every 100 on average (the house keeps 0.93%)",
       "A face, 1 to 6: you get back 84.26 of every 100 on average (the house keeps 15.74%)"},
      {"vi", "Tài: trung bình cứ 100 bạn nhận lại 99,07 (nhà cái giữ 0,93%)",
       "Mặt đơn, 1 đến 6: trung bình cứ 100 bạn nhận lại 84,26 (nhà cái giữ 15,74%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // A new world for each language, so the second pass does not begin with the popup and tab the
    // first one left open.
    TestWorld world;
    Core::Model::Helper::Init();
    Core::Model::Helper::lang() = c.lang;
    platform::Node* popup = nullptr;
    world.Build([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupHelp(root); });
    auto* help = popup->GetComponent<Brivane::Popups::PopupHelp>();
    help->Show();
    // Half a second outlasts the opening slide of 0.3 seconds, so the popup is at rest when its
    // tab is tapped.
    world.Advance(0.5);
    platform::Label* returns =
        c.lang == std::string("vi") ? help->txtReturnsVN : help->txtReturnsEn;
    platform::Label* rules = c.lang == std::string("vi") ? help->txtContentVN : help->txtContentEn;
    EXPECT_TRUE(rules->node()->activeInHierarchy());
    EXPECT_FALSE(returns->node()->activeInHierarchy());
    ASSERT_TRUE(world.Tap(popup->Path() + "/Pages/BtnReturns"));
    EXPECT_TRUE(returns->node()->activeInHierarchy());
    EXPECT_FALSE(rules->node()->activeInHierarchy());
    EXPECT_NE(returns->text.find(c.big), std::string::npos) << returns->text;
    EXPECT_NE(returns->text.find(c.face), std::string::npos) << returns->text;
    ASSERT_TRUE(world.Tap(popup->Path() + "/Pages/BtnRules"));
    EXPECT_TRUE(rules->node()->activeInHierarchy());
  }
}

}  // namespace

namespace {

// The marks a text fills in, such as {n} and {side}, in order of first appearance.
std::set<std::string> Marks(const std::string& text) {
  // A set holds each mark once and in sorted order, so a translation may repeat or reorder marks
  // and still compare equal.
  std::set<std::string> marks;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    // An opening brace without a closing one ends the scan and adds no mark.
    if (close == std::string::npos) break;
    marks.insert(text.substr(open, close - open + 1));
  }
  return marks;
}

TEST(ShippedTexts, EveryTextCarriesTheSameMarksToFillInBothLanguages) {
  std::ifstream in(std::string(TAIXIU_ASSET_DIR) + "/text/cod_strings.json");
  // With exceptions switched off, a missing or malformed file gives a discarded value, which the
  // next check turns into a plain failure.
  const auto table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(table.is_discarded());
  for (const auto& [key, en] : table.at("en").items()) {
    SCOPED_TRACE(key);
    // at() throws on a missing key, so the key is checked first and the failure names it through
    // the trace.
    ASSERT_TRUE(table.at("vi").contains(key));
    EXPECT_EQ(Marks(en.get<std::string>()), Marks(table.at("vi").at(key).get<std::string>()));
  }
}

}  // namespace
