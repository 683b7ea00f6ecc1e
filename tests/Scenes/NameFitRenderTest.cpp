#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/Player/Player.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/View/SceneBase.h"
#include "Lobby/LobbyScene.h"
#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using Core::UI::ShrinkToFit;

enum class Where { DiceSeat, CardSeat, LobbyPanel, ProfilePopup };

const char* Named(Where where) {
  switch (where) {
    case Where::DiceSeat:
      return "dice_seat";
    case Where::CardSeat:
      return "card_seat";
    case Where::LobbyPanel:
      return "lobby_panel";
    case Where::ProfilePopup:
      return "profile";
  }
  return "";
}

// The names a player may choose, from short to as long and as broad as the twenty characters
// allowed; the first is short enough to be drawn whole at the label's own size everywhere.
const std::string kNames[] = {
    "Lâm",
    "abcdefghijklmnopqrst",
    "Phạm Nguyễn Thùy Anh",
    "Đặng Trường Giang Ơn",
    "WWWWWWWWWWWWWWWWWWWW",
    "MMMMMMMMMMMMMMMMMMMM",
};

struct Size {
  int width, height;
};

// The label showing the player's own name on `where`, with the game opened there for `name`.
platform::Label* OpenWith(SoftwareWorld& world, Where where, const std::string& name) {
  Core::Model::LaunchOptions::lang() = "vi";
  Scenes::RegisterAll(world.engine().scenes());
  platform::Prefs::SetString("gold0", "50000");
  platform::Prefs::SetString("username0", name);
  platform::Prefs::SetString("avatar0", "GUI_8");
  Protocol::LoginResult::Load(0);
  switch (where) {
    case Where::DiceSeat: {
      world.Load("DiskShakeScene");
      world.Frames(2);
      auto* game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
      if (!game || game->listPlayer.empty()) return nullptr;
      return game->listPlayer[0]->GetComponent<Brivane::Core::Player::Player>()->txtUserName;
    }
    case Where::CardSeat: {
      world.Load("SourthCardScene");
      world.Frames(2);
      auto* table = SourthCard::Game::TableManager::Instance();
      return table ? table->Seat(0)->txtUserName : nullptr;
    }
    case Where::LobbyPanel:
    case Where::ProfilePopup: {
      world.Load("LobbyScene");
      world.Frames(2);
      auto* lobby = dynamic_cast<SourthCard::Lobby::LobbyScene*>(Core::View::SceneBase::Instance());
      if (!lobby) return nullptr;
      if (where == Where::LobbyPanel)
        return lobby->playerInfo->GetComponent<Brivane::Core::Player::Player>()->txtUserName;
      world.engine().PushTap(lobby->btnAvatar->position().xy());
      world.Frames(40);
      if (!lobby->popupPersional->activeInHierarchy()) return nullptr;
      return lobby->popupPersional->GetComponent<Brivane::Popups::PopupPersional>()->txtUserName;
    }
  }
  return nullptr;
}

// Every name is drawn inside its box and never smaller than a readable size; one too long for
// that is cut after a whole character and ends with "…".
TEST(NameFitRender, LongNamesAreCutWithAnEllipsisNeverShrunkUnreadably) {
  for (const Size size : {Size{1280, 720}, Size{800, 480}})
    for (const Where where :
         {Where::DiceSeat, Where::CardSeat, Where::LobbyPanel, Where::ProfilePopup}) {
      float ownSize = 0;
      for (const std::string& name : kNames) {
        SCOPED_TRACE(std::string(Named(where)) + " " + std::to_string(size.width) + " " + name);
        SoftwareWorld world(size.width, size.height);
        ASSERT_TRUE(world.target().ok());
        platform::Label* label = OpenWith(world, where, name);
        ASSERT_NE(label, nullptr);
        world.Settle();
        if (name == kNames[0]) {
          EXPECT_EQ(label->text, name);
          ownSize = label->fontSize;
          ASSERT_GT(ownSize, 0);
          continue;
        }
        if (name == kNames[4])
          world.Save(std::string("name_") + Named(where) + "_" + std::to_string(size.width) +
                     ".png");
        const float smallest = ShrinkToFit::ReadableNameSize(ownSize);
        EXPECT_GE(label->fontSize, smallest - 1e-3f);
        EXPECT_LE(label->fontSize, ownSize + 1e-3f);
        const float width =
            world.renderer().MeasureText(label->text, label->fontSize, label->bold).x;
        EXPECT_LE(width, label->node()->size.x + 0.5f) << label->text;
        if (label->text == name) continue;
        const std::string ellipsis = "\u2026";
        ASSERT_GT(label->text.size(), ellipsis.size());
        ASSERT_EQ(label->text.substr(label->text.size() - ellipsis.size()), ellipsis);
        const std::string kept = label->text.substr(0, label->text.size() - ellipsis.size());
        // A whole start of the name: the same characters, none split from its bytes or accent.
        EXPECT_EQ(ShrinkToFit::Cut(name, ShrinkToFit::Characters(kept)), kept);
        EXPECT_GE(ShrinkToFit::Characters(kept), 5u) << "the cut leaves the name recognisable";
        // Drawn at the smallest size, the cut uses the room there is: one character more would
        // not fit.
        EXPECT_NEAR(label->fontSize, smallest, 1e-3f);
        // A space before the cut is left out, so one character more is the next one after it.
        std::size_t more = ShrinkToFit::Characters(kept) + 1;
        while (ShrinkToFit::Cut(name, more).back() == ' ') ++more;
        const std::string longer = ShrinkToFit::Cut(name, more) + ellipsis;
        EXPECT_GT(world.renderer().MeasureText(longer, smallest, label->bold).x,
                  label->node()->size.x - 2 * 0.5f)
            << longer;
      }
    }
}

}  // namespace
