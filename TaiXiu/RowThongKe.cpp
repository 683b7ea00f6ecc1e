/*
 * Uses the on or off state of a row's child cells as the only record of how far it is filled.
 * Awake collects the cells and switches them off, each FillResult takes the first one still off,
 * and the counting methods read the same state. The caller sets mode_type before filling, since it
 * decides the colours.
 */
#include "TaiXiu/RowThongKe.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

namespace {
const platform::Color kRed{1, 0, 0, 1};
const platform::Color kWhite{1, 1, 1, 1};

// Null when the cell is null, has no child or its first child carries no label, so callers must
// check.
platform::Label* CellLabel(platform::Node* cell) {
  if (!cell || cell->childCount() == 0) return nullptr;
  return cell->GetChild(0)->GetComponent<platform::Label>();
}
}  // namespace

const char* RowThongKe::ModeName(Mode mode) {
  switch (mode) {
    case Mode::TAI:
      return "TAI";
    case Mode::XIU:
      return "XIU";
    case Mode::UNKNOW:
      break;
  }
  return "UNKNOW";
}

void RowThongKe::Awake() {
  listChild.clear();
  for (int i = 0; i < node()->childCount(); ++i) listChild.push_back(node()->GetChild(i));
  for (platform::Node* cell : listChild) cell->SetActive(false);
  platform::Log::Debug("khoi tao doi tuong " + std::to_string(listChild.size()));
}

void RowThongKe::FillResult(int result, bool enableChild) {
  platform::Log::Debug("FillData result = " + std::to_string(result) + ", enableChild = " +
                       (enableChild ? "True" : "False") + ", mode_tye = " + ModeName(mode_type));
  platform::Node* cell = nullptr;
  for (platform::Node* c : listChild)
    if (!c->activeSelf()) {
      cell = c;
      break;
    }
  // In a full row the result is dropped.
  if (!cell) return;
  cell->SetActive(true);

  auto* image = cell->GetComponent<platform::Image>();
  platform::Label* label = CellLabel(cell);
  switch (mode_type) {
    case Mode::TAI:
      if (image) image->color = kRed;
      if (label) label->color = kWhite;
      platform::Log::Debug("ketqua tai la : " + std::to_string(result));
      break;
    case Mode::XIU:
      if (image) image->color = kWhite;
      if (label) label->color = kRed;
      platform::Log::Debug("ketqua xiu la : " + std::to_string(result));
      break;
    case Mode::UNKNOW:
      return;
  }
  if (label) {
    label->text = std::to_string(result);
    // With enableChild false the cell shows its colour alone, though the number is still written.
    label->node()->SetActive(enableChild);
  }
}

bool RowThongKe::IsFull() const { return !listChild.empty() && listChild.back()->activeSelf(); }

int RowThongKe::GetChildCountEnable() const {
  int n = 0;
  for (platform::Node* c : listChild)
    if (c->activeSelf()) ++n;
  return n;
}

// Old colours and texts stay on the switched-off cells; mode_type must be set again before the
// next fill.
void RowThongKe::Reset() {
  for (platform::Node* c : listChild) c->SetActive(false);
  mode_type = Mode::UNKNOW;
}

// The row has no bulk switch of its own; cells are filled one at a time.
void RowThongKe::EnableAllChild(bool /*isEnable*/) {}

}  // namespace TaiXiu::Game
