#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace SourthCard::Lobby {

// The lobby's tier buttons and its four table tiles: the selected tier's tables fill the
// tiles. The lobby always opens on the first tier.
class LobbyManager : public platform::Component {
 public:
  static constexpr int kTiers = 5;
  static constexpr int kTiles = 4;
  // The layout height the tier row is measured in.
  static constexpr float kLayoutHeight = 720;
  // Room left and right of a tier caption inside its button.
  static constexpr float kCaptionMargin = 16;

  std::array<platform::Node*, kTiles> listLobbyTable{};  // each carries a TableTaiXiu
  // Over each tile, shown while the player's gold is less than its entry gold.
  std::array<platform::Node*, kTiles> lockMarks{};
  // Left to right; each has its caption as first child, a button and a click sound.
  platform::Node* btnBinhDan = nullptr;
  platform::Node* btnThieuGia = nullptr;
  platform::Node* btnDaiGia = nullptr;
  platform::Node* btnTaDien = nullptr;
  platform::Node* btnDiaChu = nullptr;
  platform::Label* txtLabMucCuoc = nullptr;
  platform::Label* txtLabCountPlayer = nullptr;
  platform::Label* txtLabTienVaoBan = nullptr;
  platform::Color colorSelect{200 / 255.f, 229 / 255.f, 20 / 255.f, 1};
  platform::Color colorNormal{0, 196 / 255.f, 204 / 255.f, 1};
  int32_t indexButton = 0;

  void Start() override;
  // A window made larger or smaller gets its tier row spread again.
  void Update(float dt) override;

  // A fifth of the screen's width in canvas units: in units of a layout 720 high, or, on a
  // screen narrower than 16:10, where the canvas grows taller instead, of the 1152 units it
  // shows across.
  static float TierButtonWidth(int screenWidth, int screenHeight);
  // The tier captions' font size on buttons `buttonWidth` wide: smaller on narrow ones, so that
  // the longest caption stays on its button.
  static float CaptionSize(float buttonWidth);
  // Spreads the five tier buttons over the width of the screen, edge to edge: button k at k
  // widths from the row's left end, its caption in its middle and sized to fit.
  void LayoutTierButtons();
  void Init();
  // Marks the tiles whose entry gold is more than `gold`, the gold the player panel shows; a tier
  // chosen later is marked by the same gold.
  void MarkTiles(int64_t gold);
  void SetTableCallback();
  void ButtonSelect(platform::Node* btn, bool isSelect);
  void SetAllButtonSelect(bool isBinhDan, bool isThieuGia, bool isDaiGia, bool isTaDien,
                          bool isDiaChu);

  void BinhDanConfig();
  void ThieuGiaConfig();
  void DaiGiaConfig();
  void TaDienConfig();
  void DiachuConfig();

  void OnBinhDanClick();
  void OnThieuGiaClick();
  void OnDaiGiaClick();
  void OnTaDienClick();
  void OnDiaChuClick();

  std::array<platform::Node*, kTiers> TierButtons() const {
    return {btnBinhDan, btnThieuGia, btnDaiGia, btnTaDien, btnDiaChu};
  }

 private:
  template <class Tier>
  void FillTier();
  void PlayTierSound(platform::Node* btn);

  std::optional<int64_t> markedGold_;
  int laidOutWidth_ = 0;
  int laidOutHeight_ = 0;
};

}  // namespace SourthCard::Lobby
