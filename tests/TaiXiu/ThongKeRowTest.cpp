/*
 * Checks how a row of three cells shows game results one after another. RowTest builds a small
 * node tree, adds a RowThongKe to it and catches log lines in `lines`, so the tests can compare
 * the look of the cells and the exact log text. The sink and the debug switch belong to
 * platform::Log, not to the fixture, so TearDown puts both back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TaiXiu/RowThongKe.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using platform::Node;
using TaiXiu::Game::RowThongKe;

class RowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    debugWas = platform::Log::SetDebugEnabled(true);
    // The sink goes in before the world is built, because the row logs its cell count while it is
    // being set up and the first test reads that line.
    previous = platform::Log::SetSink(
        [this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    world.Build([&](Node* root) {
      Node* strip = root->AddChild("Row");
      for (int i = 0; i < 3; ++i) {
        Node* cell = strip->AddChild("Cell" + std::to_string(i));
        cell->AddComponent<platform::Image>()->color = {0.2f, 0.3f, 0.4f, 1};
        auto* label = cell->AddChild("Text")->AddComponent<platform::Label>();
        label->text = "-";
        label->color = {0, 0, 1, 1};
      }
      row = strip->AddComponent<RowThongKe>();
    });
  }
  void TearDown() override {
    // The sink's lambda holds `this`, so it must be replaced before the fixture and its `lines`
    // are destroyed.
    platform::Log::SetSink(previous);
    platform::Log::SetDebugEnabled(debugWas);
  }
  Node* Cell(int i) { return row->listChild[static_cast<size_t>(i)]; }
  platform::Label* LabelOf(int i) { return Cell(i)->GetChild(0)->GetComponent<platform::Label>(); }

  TestWorld world;
  RowThongKe* row = nullptr;
  std::vector<std::string> lines;
  platform::Log::Sink previous;
  bool debugWas = true;
};

TEST_F(RowTest, StartsWithEveryCellOffAndSaysHowManyItHas) {
  ASSERT_EQ(row->listChild.size(), 3u);
  for (Node* c : row->listChild) EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(row->mode_type, RowThongKe::Mode::UNKNOW);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "khoi tao doi tuong 3");
}

TEST_F(RowTest, FillsTheNextCellInTheColoursOfItsMode) {
  struct Case {
    RowThongKe::Mode mode;
    int result;
    bool showLabel;
    platform::Color cell, text;
    const char* lastLog;
  };
  const Case cases[] = {
      {RowThongKe::Mode::TAI, 14, true, {1, 0, 0, 1}, {1, 1, 1, 1}, "ketqua tai la : 14"},
      {RowThongKe::Mode::XIU, 7, false, {1, 1, 1, 1}, {1, 0, 0, 1}, "ketqua xiu la : 7"},
  };
  // Both cases use the same row: the first fills cell 0, the second must move on to cell 1, and
  // the final count is 2.
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    row->mode_type = c.mode;
    lines.clear();
    row->FillResult(c.result, c.showLabel);
    EXPECT_TRUE(Cell(index)->activeSelf());
    EXPECT_EQ(Cell(index)->GetComponent<platform::Image>()->color, c.cell);
    EXPECT_EQ(LabelOf(index)->color, c.text);
    EXPECT_EQ(LabelOf(index)->text, std::to_string(c.result));
    EXPECT_EQ(LabelOf(index)->node()->activeSelf(), c.showLabel);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "FillData result = " + std::to_string(c.result) +
                            ", enableChild = " + (c.showLabel ? "True" : "False") +
                            ", mode_tye = " + (c.mode == RowThongKe::Mode::TAI ? "TAI" : "XIU"));
    EXPECT_EQ(lines[1], c.lastLog);
    ++index;
  }
  EXPECT_EQ(row->GetChildCountEnable(), 2);
}

TEST_F(RowTest, UnknownModeSwitchesACellOnAndLeavesItsLookAlone) {
  // mode_type is still UNKNOW here, so the image and label must keep the values SetUp gave them.
  row->FillResult(9, true);
  EXPECT_TRUE(Cell(0)->activeSelf());
  EXPECT_EQ(Cell(0)->GetComponent<platform::Image>()->color,
            (platform::Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(LabelOf(0)->text, "-");
  EXPECT_EQ(LabelOf(0)->color, (platform::Color{0, 0, 1, 1}));
}

TEST_F(RowTest, IsFullOnlyWhenTheLastCellIsOnAndAFullRowIgnoresMore) {
  row->mode_type = RowThongKe::Mode::TAI;
  Cell(2)->SetActive(true);
  EXPECT_TRUE(row->IsFull());  // even with the first two off
  // A cell that is off is filled even when a later one is on: 11 goes to cell 0 and 12 to cell 1,
  // although cell 2 is already on.
  row->FillResult(11, true);
  row->FillResult(12, true);
  EXPECT_TRUE(row->IsFull());
  EXPECT_EQ(row->GetChildCountEnable(), 3);
  lines.clear();
  row->FillResult(13, true);
  EXPECT_EQ(lines.size(), 1u);  // only the first line
  // Cell 0 still holding 11 shows that 13 did not wrap round to the start.
  EXPECT_EQ(LabelOf(0)->text, "11");

  row->Reset();
  EXPECT_FALSE(row->IsFull());
  EXPECT_EQ(row->GetChildCountEnable(), 0);
  EXPECT_EQ(row->mode_type, RowThongKe::Mode::UNKNOW);
}

}  // namespace
