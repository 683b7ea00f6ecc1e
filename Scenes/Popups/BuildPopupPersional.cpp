/*
 * Builds the profile popup in two columns: the picture and the avatars to choose from at the left,
 * the name, gold and level at the right. The name field lies on the same spot as the name label,
 * and its hint and counter fill the gaps around the other lines. Widgets are handed to the
 * PopupPersional component, which has to supply the player's values, as those labels start empty.
 */
#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "GameCore/Model/Helper.h"
#include "Popups/PopupPersional.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Brivane::Popups::PopupPersional;
using Core::Model::Helper;
using namespace Layout;
using namespace Kit;
using namespace Palette;
using platform::HAlign;
using platform::Vec2;

namespace {
// With the width below, the column runs from -60 to 320, and its labels are centred on x 130.
constexpr float kColumnX = -60;  // left edge of the text column
constexpr float kColumnWidth = 380;
constexpr float kNameSize = 30;
constexpr float kChoice = 52;  // an avatar to choose, and the room between two
constexpr float kChoiceGap = 10;

// Builds the field as a gold box with a slightly smaller dark box on it, which leaves a rim of 2
// on each side. The text and the placeholder have the same place and width, so the typed name
// starts where the placeholder did.
platform::InputField* MakeNameField(platform::Node* frame, float y) {
  platform::Image* box = MakeFace(frame, "InputName", Gui("white"),
                                  {kColumnX + kColumnWidth / 2, y}, {kColumnWidth + 16, 56}, kGold);
  // A gold rim around a dark well.
  MakeImage(box->node(), "Well", Gui("white"), {0, 0}, {kColumnWidth + 12, 52},
            platform::Color::Hex(0x061a1a));
  auto* field = box->node()->AddComponent<platform::InputField>();
  field->targetGraphic = box;
  // The limit comes from the popup's own constant, so the field and the popup's code cannot
  // disagree about the longest name.
  field->characterLimit = PopupPersional::kMaxNameLength;
  field->textComponent = MakeLabel(box->node(), "Text", "", {0, 0}, {kColumnWidth - 8, 52},
                                   kNameSize, kTitle, false, 0, HAlign::Left);
  field->placeholder = MakeLabel(box->node(), "Placeholder", "", {0, 0}, {kColumnWidth - 8, 52},
                                 kBodySize, kPopupMuted, false, 0, HAlign::Left);
  return field;
}
}  // namespace

platform::Node* BuildPopupPersional(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupPersional", 720);
  auto* profile = popup->AddComponent<PopupPersional>();
  profile->txtTitler = MakeTitle(popup);
  profile->btnQuit = MakeCloseButton(popup);

  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  // The picture at the top of the left column, the six avatars to choose from under it.
  const float avatarY = top - 86;
  profile->avatar = MakeImage(popup, "Avatar", Gui("GUI_6"), {-190, avatarY}, {150, 150})->node();
  MakeImage(popup, "AvatarFrame", Gui("avatar_frame"), {-190, avatarY}, {160, 160});
  // 80 is half the height of the avatar's frame, and 12 is the gap below it.
  const float choicesTop = avatarY - 80 - 12;
  profile->avatarChoices = MakeNode(popup, "AvatarChoices", {-190, (choicesTop + bottom) / 2},
                                    {3 * kChoice + 2 * kChoiceGap, choicesTop - bottom});
  const auto& offered = Brivane::Core::Profile::PlayerInfoConfig::PlayerListAvatar;
  // Fills two rows of three, with centres at -62, 0 and 62 across and 31 above or below the
  // middle. Index 4 gives column 1 of the lower row, at (0, -31). Each index from 3 on goes to the
  // lower row, so a seventh avatar would cover the fourth.
  for (size_t i = 0; i < offered.size(); ++i) {
    const float cx = (static_cast<float>(i % 3) - 1) * (kChoice + kChoiceGap);
    const float cy = i < 3 ? (kChoice + kChoiceGap) / 2 : -(kChoice + kChoiceGap) / 2;
    platform::Node* choice =
        MakeNode(profile->avatarChoices, offered[i], {cx, cy}, {kChoice, kChoice});
    // The ring is a full disc 8 wider than the face. It is made before the face, so only an edge
    // of 4 shows around it when it is switched on.
    platform::Node* ring =
        MakeImage(choice, "Ring", Gui("circle"), {0, 0}, {kChoice + 8, kChoice + 8}, kGold)->node();
    ring->SetActive(false);
    platform::Image* face = MakeImage(choice, "Face", Gui(offered[i]), {0, 0}, {kChoice, kChoice});
    // Buttons are added in the order of the offered list, so a button's index is also its avatar's
    // index there.
    profile->listAvatarChoice.push_back(AddButton(choice, face));
  }

  const Vec2 line{kColumnWidth, 48};
  const float x = kColumnX + kColumnWidth / 2;
  const float nameY = top - 50;
  profile->txtUserName = MakeLabel(popup, "TxtUserName", "", {x, nameY}, line, kNameSize, kGold,
                                   true, 0, HAlign::Left);
  MakeImage(popup, "Coin", Gui("coin"), {kColumnX + 18, nameY - 84}, {36, 36});
  // Moved right by 24 and made 48 narrower, so it starts 12 after the coin and still ends at the
  // column's right edge, 320.
  profile->txtGold = MakeLabel(popup, "TxtGold", "", {x + 24, nameY - 84}, {kColumnWidth - 48, 48},
                               kBodySize, kCream, false, 0, HAlign::Left);
  profile->txtLevel = MakeLabel(popup, "TxtLevel", "", {x, nameY - 140}, line, kBodySize, kCream,
                                false, 0, HAlign::Left);
  profile->btnEditName = MakeButton(popup, "BtnEditName", "btn_blue", {kColumnX + 100, bottom + 52},
                                    {200, 64}, Helper::GetText("edit_name"));
  // Drawn over the name while the player edits it.
  profile->inputFileName = MakeNameField(popup, nameY);
  // Why a typed character did not appear, in the room between the level and the button.
  const float levelBottom = nameY - 140 - line.y / 2, buttonTop = bottom + 52 + 32;
  profile->txtNameHint =
      MakeLabel(popup, "TxtNameHint", "", {x, (levelBottom + buttonTop) / 2},
                {kColumnWidth, levelBottom - buttonTop - 8}, 21, kGold, false, 0, HAlign::Left);
  profile->txtNameHint->wrap = true;
  // Under the field's right end while the player edits.
  profile->txtNameCount = MakeLabel(popup, "TxtNameCount", "", {x, nameY - 44}, {kColumnWidth, 26},
                                    19, kPopupMuted, false, 0, HAlign::Right);
  return Park(popup, PopupPersional::kParkedY);
}

}  // namespace Scenes::Popups
