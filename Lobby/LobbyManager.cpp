/*
 * Runs the lobby's row of tier buttons and fills the table tiles below it. A tier click plays its
 * sound, moves the highlight and writes that tier's stakes, player counts and entry gold into the
 * tiles, after which the lock marks are worked out again. The gold used for the marks is
 * remembered, so that changing tier judges the new tables by the same amount. The row is laid out
 * at the start and again when the screen size changes.
 */
#include "Lobby/LobbyManager.h"

#include <algorithm>

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/View/SceneBase.h"
#include "Lobby/LobbyTableConfig.h"
#include "Protocol/LoginResult.h"
#include "TaiXiu/Table/TableTaiXiu.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Lobby {

using Core::Model::Helper;
using TaiXiu::Game::TableTaiXiu;

void LobbyManager::Start() {
  LayoutTierButtons();
  Init();
}

// A 1280 x 720 screen gives 1280 / 5 = 256. At 1024 x 768 the scaled width is only 960, so the
// design width of 1152 counts instead and each button gets 230.4.
float LobbyManager::TierButtonWidth(int screenWidth, int screenHeight) {
  const float width =
      static_cast<float>(screenWidth) / (static_cast<float>(screenHeight) / kLayoutHeight);
  return std::max(width, platform::Engine::kDesignWidth) / static_cast<float>(kTiers);
}

// Width 256 would allow 26.9 and is held at 26; width 230.4 gives about 24.3.
float LobbyManager::CaptionSize(float buttonWidth) { return std::min(26.f, buttonWidth / 9.5f); }

// Compares two integers a frame and lays out only on a change, so resizing needs no event.
void LobbyManager::Update(float) {
  if (platform::Screen::width() != laidOutWidth_ || platform::Screen::height() != laidOutHeight_)
    LayoutTierButtons();
}

void LobbyManager::LayoutTierButtons() {
  // The size is recorded here, where the layout is done; otherwise Update would see a difference
  // and lay the row out every frame.
  laidOutWidth_ = platform::Screen::width();
  laidOutHeight_ = platform::Screen::height();
  const float w = TierButtonWidth(laidOutWidth_, laidOutHeight_);
  const auto buttons = TierButtons();
  for (int k = 0; k < kTiers; ++k) {
    platform::Node* button = buttons[static_cast<size_t>(k)];
    if (!button) continue;
    button->localPosition.x = static_cast<float>(k) * w;
    button->size.x = w;
    if (button->childCount() > 0) {
      platform::Node* caption = button->GetChild(0);
      // The caption's position counts from the button's pivot: with the pivot at the left edge (0)
      // the middle is w / 2 away, with a centred pivot (0.5) it is 0.
      caption->localPosition.x = (0.5f - button->pivot.x) * w;
      caption->size.x = w - kCaptionMargin;
      if (auto* label = caption->GetComponent<platform::Label>()) label->fontSize = CaptionSize(w);
    }
  }
  // The buttons run rightward from their parent's origin, so the parent moves left by half the row
  // to centre it: 640 for buttons 256 wide.
  if (btnBinhDan && btnBinhDan->parent())
    btnBinhDan->parent()->localPosition.x = -static_cast<float>(kTiers) * w / 2;
}

void LobbyManager::Init() {
  // A button left unset in the scene is skipped here, so the list below needs no checks.
  auto onTap = [](platform::Node* btn, std::function<void()> action) {
    if (btn) Core::Model::EventListener::AddEvent(btn->GetComponent<platform::Button>(), action);
  };
  onTap(btnBinhDan, [this] { OnBinhDanClick(); });
  onTap(btnThieuGia, [this] { OnThieuGiaClick(); });
  onTap(btnDaiGia, [this] { OnDaiGiaClick(); });
  onTap(btnTaDien, [this] { OnTaDienClick(); });
  onTap(btnDiaChu, [this] { OnDiaChuClick(); });
  Helper::Init();
  using Core::Util::Utils;
  Utils::SetText(btnBinhDan, Helper::GetText("binh_dan"));
  Utils::SetText(btnThieuGia, Helper::GetText("thieu_gia"));
  Utils::SetText(btnDaiGia, Helper::GetText("dai_gia"));
  Utils::SetText(btnTaDien, Helper::GetText("ta_dien"));
  Utils::SetText(btnDiaChu, Helper::GetText("dia_chu"));
  if (txtLabMucCuoc) txtLabMucCuoc->text = Helper::GetText("the_bet");
  if (txtLabCountPlayer) txtLabCountPlayer->text = Helper::GetText("count_player");
  if (txtLabTienVaoBan) txtLabTienVaoBan->text = Helper::GetText("gold_enter_table");
  SetTableCallback();
  // Highlight and tiles are set by separate calls and do not follow each other; both must name the
  // same tier, here the first.
  SetAllButtonSelect(true, false, false, false, false);
  BinhDanConfig();
}

void LobbyManager::SetTableCallback() {
  // The lobby controller published itself when it was created, before any start step.
  Core::View::SceneBase* scene = Core::View::SceneBase::Instance();
  for (platform::Node* tile : listLobbyTable) {
    // The tap goes through the virtual LoadScene, so the lobby's own entry check runs. The
    // callback holds a plain pointer to the controller and is valid only while that controller
    // lives.
    auto* table = tile ? tile->GetComponent<TableTaiXiu>() : nullptr;
    if (!table) continue;
    if (scene)
      table->_clickCallback = [scene] { scene->LoadScene(); };
    else
      table->_clickCallback = nullptr;
  }
}

void LobbyManager::ButtonSelect(platform::Node* btn, bool isSelect) {
  if (!btn || btn->childCount() == 0) return;
  if (auto* label = btn->GetChild(0)->GetComponent<platform::Label>())
    label->color = isSelect ? colorSelect : colorNormal;
}

void LobbyManager::SetAllButtonSelect(bool isBinhDan, bool isThieuGia, bool isDaiGia, bool isTaDien,
                                      bool isDiaChu) {
  ButtonSelect(btnBinhDan, isBinhDan);
  ButtonSelect(btnThieuGia, isThieuGia);
  ButtonSelect(btnDaiGia, isDaiGia);
  ButtonSelect(btnTaDien, isTaDien);
  ButtonSelect(btnDiaChu, isDiaChu);
}

// The tier is a type whose nested Table1 to Table4 hold the figures, so a tier lacking one of them
// does not compile.
template <class Tier>
void LobbyManager::FillTier() {
  auto fill = [this](int i, int64_t goldCuoc, int countPlayer, int64_t goldIntoTable) {
    auto* table = listLobbyTable[i] ? listLobbyTable[i]->GetComponent<TableTaiXiu>() : nullptr;
    if (table) table->TableConfig(goldCuoc, countPlayer, goldIntoTable);
  };
  fill(0, Tier::Table1::goldCuoc, Tier::Table1::countPlayer, Tier::Table1::goldIntoTable);
  fill(1, Tier::Table2::goldCuoc, Tier::Table2::countPlayer, Tier::Table2::goldIntoTable);
  fill(2, Tier::Table3::goldCuoc, Tier::Table3::countPlayer, Tier::Table3::goldIntoTable);
  fill(3, Tier::Table4::goldCuoc, Tier::Table4::countPlayer, Tier::Table4::goldIntoTable);
  // The entry gold has just changed, so the old marks no longer fit. The gold last passed to
  // MarkTiles is used, and the stored balance only if there was none yet.
  MarkTiles(markedGold_.value_or(Protocol::LoginResult::gold()));
}

void LobbyManager::MarkTiles(int64_t gold) {
  markedGold_ = gold;
  for (int i = 0; i < kTiles; ++i) {
    platform::Node* mark = lockMarks[static_cast<size_t>(i)];
    auto* table = listLobbyTable[i] ? listLobbyTable[i]->GetComponent<TableTaiXiu>() : nullptr;
    // Gold equal to the entry is enough, as in LobbyScene's check at the door. A tile without a
    // table shows no mark.
    if (mark) mark->SetActive(table && gold < table->GoldEnterTable());
  }
}

void LobbyManager::BinhDanConfig() { FillTier<LobbyTableConfig::BinhDan>(); }
void LobbyManager::ThieuGiaConfig() { FillTier<LobbyTableConfig::ThieuGia>(); }
void LobbyManager::DaiGiaConfig() { FillTier<LobbyTableConfig::DaiGia>(); }
void LobbyManager::TaDienConfig() { FillTier<LobbyTableConfig::TaDien>(); }
void LobbyManager::DiachuConfig() { FillTier<LobbyTableConfig::DiaChu>(); }

void LobbyManager::PlayTierSound(platform::Node* btn) {
  if (!btn) return;
  if (auto* button = btn->GetComponent<platform::Button>())
    Core::Model::SoundManager::PlaySound(button->audio);
}

// The five click handlers share this pattern; the position of the true argument must match the
// button's place in SetAllButtonSelect.
void LobbyManager::OnBinhDanClick() {
  PlayTierSound(btnBinhDan);
  SetAllButtonSelect(true, false, false, false, false);
  BinhDanConfig();
}

void LobbyManager::OnThieuGiaClick() {
  PlayTierSound(btnThieuGia);
  SetAllButtonSelect(false, true, false, false, false);
  ThieuGiaConfig();
}

void LobbyManager::OnDaiGiaClick() {
  PlayTierSound(btnDaiGia);
  SetAllButtonSelect(false, false, true, false, false);
  DaiGiaConfig();
}

void LobbyManager::OnTaDienClick() {
  PlayTierSound(btnTaDien);
  SetAllButtonSelect(false, false, false, true, false);
  TaDienConfig();
}

void LobbyManager::OnDiaChuClick() {
  PlayTierSound(btnDiaChu);
  SetAllButtonSelect(false, false, false, false, true);
  DiachuConfig();
}

}  // namespace SourthCard::Lobby
