// The help popup's second page: what each door gives back, as the player reads it after a tap
// on its tab, in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameCore/Model/Helper.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupHelpPage.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

// What a player reads on a page from its top, paging down with the keyboard to its end: each
// line once, in order, joined by spaces.
std::string ReadWholePage(TestWorld& world, platform::Label* label) {
  // The reader sees just what the label shows, so it has to scroll the page component on the
  // label's node to reach the rest.
  auto* page = label->node()->GetComponent<Brivane::Popups::PopupHelpPage>();
  page->ScrollTo(0);
  std::string read;
  int next = 0;  // the first line not read yet
  // The bound of 100 presses ends the loop even if paging stops short of the last line. The
  // caller's search then fails and prints what was read, instead of the test hanging.
  for (int presses = 0; presses < 100; ++presses) {
    std::vector<std::string> shown;
    std::stringstream lines(label->text);
    for (std::string line; std::getline(lines, line);) shown.push_back(line);
    for (int i = next - page->firstLine(); i < static_cast<int>(shown.size()); ++i)
      read += (read.empty() ? "" : " ") + shown[static_cast<size_t>(i)];
    next = page->firstLine() + static_cast<int>(shown.size());
    if (next >= page->lineCount()) break;
    world.Key(platform::Key::PageDown);
  }
  return read;
}

// The sentences are looked for in the whole text joined by spaces, because a long one may be
// wrapped over several lines or lie partly below the box.
TEST(PopupHelpReturns, TheReturnsTabShowsEachDoorsReturnInThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char* big;
    const char* face;
  };
  const Case cases[] = {
      {"en", "Big: you get back 99.07 of every 100 on average (the house keeps 0.93%)",
       "A face, 1 to 6: you get back 84.26 of every 100 on average (the house keeps 15.74%)"},
      {"vi", "Tài: trung bình cứ 100 bạn nhận lại 99,07 (nhà cái giữ 0,93%)",
       "Mặt đơn, 1 đến 6: trung bình cứ 100 bạn nhận lại 84,26 (nhà cái giữ 15,74%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    TestWorld world;
    Core::Model::Helper::Init();
    // The language is set before the popup is built and shown, so both steps see the same one.
    Core::Model::Helper::lang() = c.lang;
    platform::Node* popup = nullptr;
    world.Build([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupHelp(root); });
    auto* help = popup->GetComponent<Brivane::Popups::PopupHelp>();
    help->Show();
    world.Advance(0.5);
    // c.lang is a plain char pointer. Making one side a std::string compares the letters, not the
    // addresses.
    platform::Label* returns =
        c.lang == std::string("vi") ? help->txtReturnsVN : help->txtReturnsEn;
    platform::Label* rules = c.lang == std::string("vi") ? help->txtContentVN : help->txtContentEn;
    // The popup opens on the rules, with the returns page hidden until its tab is tapped.
    EXPECT_TRUE(rules->node()->activeInHierarchy());
    EXPECT_FALSE(returns->node()->activeInHierarchy());
    ASSERT_TRUE(world.Tap(popup->Path() + "/Pages/BtnReturns"));
    EXPECT_TRUE(returns->node()->activeInHierarchy());
    EXPECT_FALSE(rules->node()->activeInHierarchy());
    const std::string read = ReadWholePage(world, returns);
    EXPECT_NE(read.find(c.big), std::string::npos) << read;
    EXPECT_NE(read.find(c.face), std::string::npos) << read;
    ASSERT_TRUE(world.Tap(popup->Path() + "/Pages/BtnRules"));
    EXPECT_TRUE(rules->node()->activeInHierarchy());
  }
}

// A page longer than its box moves by lines, never past its ends: by the wheel over it (three
// lines a step), by dragging it, and by the arrow keys and Page Up / Page Down.
TEST(PopupHelpReturns, ALongPageScrollsByWheelDragAndKeysWithinItsEnds) {
  TestWorld world;
  Core::Model::Helper::Init();
  Core::Model::Helper::lang() = "en";
  platform::Node* popup = nullptr;
  world.Build([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupHelp(root); });
  auto* help = popup->GetComponent<Brivane::Popups::PopupHelp>();
  help->Show();
  world.Advance(0.5);
  ASSERT_TRUE(world.Tap(popup->Path() + "/Pages/BtnReturns"));
  platform::Node* node = help->txtReturnsEn->node();
  auto* page = node->GetComponent<Brivane::Popups::PopupHelpPage>();
  // Without a page longer than its box, the steps below would have nowhere to go and the checks
  // would prove nothing.
  ASSERT_TRUE(page->scrolls()) << page->lineCount() << " lines, " << page->linesInView();
  // The largest first line that still fills the box: 30 lines with 12 in view would give 18.
  const int last = page->lineCount() - page->linesInView();
  const platform::Vec2 at = node->position().xy();
  // A negative step moves down the text and a positive one up. The event carries a point on the
  // page because the wheel acts on what lies under it.
  auto wheel = [&](float steps) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::Wheel;
    e.point = at;
    e.wheel = steps;
    world.engine().PushInput(e);
    world.Frame();
  };
  // The press, two moves and the release are queued together and handled in one frame. A positive
  // dy brings later lines into view.
  auto drag = [&](float dy) {
    for (auto [type, y] : {std::pair{platform::InputEvent::Type::PointerDown, 0.f},
                           std::pair{platform::InputEvent::Type::PointerMove, dy / 2},
                           std::pair{platform::InputEvent::Type::PointerMove, dy},
                           std::pair{platform::InputEvent::Type::PointerUp, dy}}) {
      platform::InputEvent e;
      e.type = type;
      e.point = {at.x, at.y + y};
      world.engine().PushInput(e);
    }
    world.Frame();
  };
  struct Case {
    const char* name;
    std::function<void()> down, up;
    // -1 marks a way of moving whose exact number of lines is not checked, just that it moved.
    int lines;  // how far one `down` moves from the top
  };
  const Case cases[] = {
      {"wheel", [&] { wheel(-1); }, [&] { wheel(1); }, 3},
      {"arrow keys", [&] { world.Key(platform::Key::Down); }, [&] { world.Key(platform::Key::Up); },
       1},
      {"page keys", [&] { world.Key(platform::Key::PageDown); },
       [&] { world.Key(platform::Key::PageUp); }, page->linesInView() - 1},
      {"drag", [&] { drag(200); }, [&] { drag(-200); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->ScrollTo(0);
    const std::string top = help->txtReturnsEn->text;
    // Moving up from the top has to leave the first line at 0.
    c.up();
    EXPECT_EQ(page->firstLine(), 0) << "moved above the top";
    c.down();
    if (c.lines > 0)
      EXPECT_EQ(page->firstLine(), std::min(c.lines, last));
    else
      EXPECT_GT(page->firstLine(), 0);
    EXPECT_NE(help->txtReturnsEn->text, top);
    // Far more steps than the text needs, so a missing stop at the end would show.
    for (int i = 0; i < 100; ++i) c.down();
    EXPECT_EQ(page->firstLine(), last) << "not at the end, or past it";
    // The text after the last line break is the last line shown. If there is no break, rfind gives
    // npos, and adding 1 wraps to 0, which takes the whole text.
    EXPECT_EQ(help->txtReturnsEn->text.substr(help->txtReturnsEn->text.rfind('\n') + 1),
              page->lines().back());
    // One step up must move at once. If the steps past the end had been counted, this one would be
    // swallowed.
    c.up();
    EXPECT_LT(page->firstLine(), last);
  }
}

}  // namespace

namespace {

// The marks a text fills in, such as {n} and {side}, in order of first appearance.
std::set<std::string> Marks(const std::string& text) {
  // The set holds each mark once and sorted, so two languages that place the same marks in a
  // different word order still compare equal.
  std::set<std::string> marks;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    // With no closing brace after this point, no later opening brace can be closed either, so the
    // search can end.
    if (close == std::string::npos) break;
    marks.insert(text.substr(open, close - open + 1));
  }
  return marks;
}

TEST(ShippedTexts, EveryTextCarriesTheSameMarksToFillInBothLanguages) {
  std::ifstream in(std::string(TAIXIU_ASSET_DIR) + "/text/cod_strings.json");
  // With exceptions turned off, a missing or broken file gives a discarded value, which the next
  // line reports as a plain failure.
  const auto table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(table.is_discarded());
  for (const auto& [key, en] : table.at("en").items()) {
    SCOPED_TRACE(key);
    // Checked first because at() throws for a key that is not there.
    ASSERT_TRUE(table.at("vi").contains(key));
    EXPECT_EQ(Marks(en.get<std::string>()), Marks(table.at("vi").at(key).get<std::string>()));
  }
}

}  // namespace
