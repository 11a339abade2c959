/*
 * Loads a block of three entry icons, centres it in the parent and dresses it for the kind in
 * GlobalUserItem->dwGameID. One row of a table gives an icon its pictures, animation, sound and
 * action. The create and match actions read the kind again at the press, so they follow a later
 * change of it.
 */
#include "client/app/Lobby/GameButtonNode.h"

#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"

namespace parlour::GameButtonNode {
namespace {

// Places are shares of the icon's size.
constexpr Vec2 kTitlePlace{0.5, 0.85};

struct Entry {
  std::string_view node;
  std::string_view picture;  // ends the names of the icon and the title
  std::string_view animation;
  Vec2 animationPlace;
  Sound sound;
  void (*action)();
};

void openMatches() {
  Loading::show();
  openUI(routes::MatchView, {GlobalUserItem->dwGameID});
}

constexpr Entry kEntries[] = {
    {"Image_create",
     "Create",
     "majiang",
     {0.5, 0.5},
     Sound::OpenWindow,
     [] { openUI(routes::CreateRoomView, {GlobalUserItem->dwGameID}); }},
    {"Image_join", "Join", "denglonggui", {0.46, 0.41}, Sound::OpenWindow, [] { openUI(routes::JoinRoomView); }},
    {"Image_match", "Match", "dajinbei", {0.32, 0.53}, Sound::Replace, openMatches},
};

// An icon of 200 by 100 puts its title, at kTitlePlace, at {100, 85}.
Vec2 within(const Node& icon, Vec2 share) { return {icon.width() * share.x, icon.height() * share.y}; }

void dressForMahjong(Sprite& icon, const Entry& entry) {
  icon.setImage(fmt::format("lobby/gameLobby/Bg_Icon_{}.png", entry.picture));
  icon.add<Sprite>(fmt::format("lobby/gameLobby/Title_{}.png", entry.picture))->setPosition(within(icon, kTitlePlace));
  const std::string file = fmt::format("sprite/sfx/{}.layout", entry.animation);
  // The animation is optional. Without its file the icon keeps its picture and title, and create()
  // still wires its press.
  if (!stage().resources().exists(file)) return;
  auto* animation = icon.add<Armature>(file);
  animation->setPosition(within(icon, entry.animationPlace));
  animation->playIndex(0, true);
}

}  // namespace

Node* create(Node& parent) {
  Node* block = parent.addChild(loadLayout("lobby/gameLobby/GameButtonNode.layout"));
  block->setPosition(parent.size().center());
  const GameKindID kind = GlobalUserItem->dwGameID;
  // For another kind the block goes back as the layout made it, before a picture is set or a press
  // wired.
  if (kind != GameKindID::MJ && kind != GameKindID::DDZ) return block;

  for (const Entry& entry : kEntries) {
    auto* icon = block->child<Sprite>(entry.node);
    if (kind == GameKindID::MJ) {
      dressForMahjong(*icon, entry);
    } else {
      icon->setImage(fmt::format("lobby/ddz/hall/Bg_Icon_{}.png", entry.picture));
    }
    onPress(icon, entry.sound, entry.action, Press::Shrink);
  }
  return block;
}

}  // namespace parlour::GameButtonNode
