/*
 * Draws a tab for each entry of `kTracks` and turns a tap into a change of the season's shared
 * `selectAuth`. The selection lives in `ladder::season()`, not here, so `drawTabs` reads it anew
 * at each redraw. `refresh` adds the authority the player holds, which decides the locked wording.
 */
#include "client/app/Lobby/Warfare/WarfareLeft.h"

#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

constexpr std::pair<Authority, const char*> kTracks[] = {{Authority::Common, "jyb"}, {Authority::Advance, "jjb"}};

}  // namespace

WarfareLeft::WarfareLeft(Node* panel) : panel_(panel) {
  onPress(
      findIn<Widget>(panel, "Image_btn_zlmr"), Sound::OpenWindow, [] { openUI(routes::WarfareRankView); },
      Press::Shrink);
  onPress(
      findIn<Widget>(panel, "Image_btn_zlzn"), Sound::OpenWindow, [] { openUI(routes::LevelupGuideView); },
      Press::Shrink);
  for (const auto& [track, word] : kTracks) {
    onPress(
        tabOf(track), Sound::Click, [this, track = track] { select(track); }, Press::Shrink);
  }
  drawTabs();
}

void WarfareLeft::refresh(const WarfareInfo& info) {
  held_ = info.wAuthority;
  drawTabs();
}

Sprite* WarfareLeft::tabOf(Authority track) const {
  return findIn<Sprite>(panel_, fmt::format("Image_btn_{}", toInt(track)));
}

void WarfareLeft::select(Authority track) {
  // `exchange` stores the new track and hands back the old one, so a tap on the selected tab ends
  // here, with no redraw and no callback.
  if (std::exchange(ladder::season().selectAuth, track) == track) return;
  drawTabs();
  onSwitch_(track);
}

void WarfareLeft::drawTabs() const {
  for (const auto& [track, word] : kTracks) {
    const bool selected = track == ladder::season().selectAuth;
    Sprite* tab = tabOf(track);
    tab->setImage(selected ? "common/common/anniudi_xuanzhong.png" : "common/common/anniudi_weixuan.png");
    // An authority held that orders below the track adds `_locked`: the second tab, unselected,
    // then loads `word_jjb_default_locked.png`.
    tab->child<Sprite>("Image_text")
        ->setImage(fmt::format("lobby/warfare/word_{}_{}{}.png", word, selected ? "selected" : "default",
                               held_ < track ? "_locked" : ""));
  }
}

}  // namespace parlour
