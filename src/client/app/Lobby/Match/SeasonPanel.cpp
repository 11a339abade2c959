/*
 * Draws the season window in one of two faces and opens the season screen on a tap. setUp draws
 * the closed face at once when no season is open, while the open face waits for
 * E_WARFARE_INFO_CHANGED, as it needs the player's info. Each such event picks the face anew, and
 * both go through showFace for the parts they share.
 */
#include "client/app/Lobby/Match/SeasonPanel.h"

#include "client/app/Common/SeasonBadge.h"
#include "client/app/Common/SeasonBreak.h"
#include "client/app/DataCenter.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Shop.h"

namespace parlour::SeasonPanel {
namespace {

constexpr float kOpenMaskHeight = 80, kClosedMaskHeight = 59;
constexpr int kMostShown = 99;  // the countdown has two digits

const WarfareData& season() { return GDataCenter->getWarfareData(); }

std::string dates() {
  const auto& times = season().seasonTimeInfo;
  if (!times) return "";
  return fmt::format("活动时间：{}~{}", Utils::formatTime("%Y-%m-%d", times->StartTime),
                     Utils::formatTime("%Y-%m-%d", times->EndTime));
}

// Returns the place of the level's title.
Node* showFace(Node& panel, bool open, int level) {
  // Header, mask and logo serve both faces, so each call sets them all again. This lets the window
  // change face when a season begins or ends.
  findIn(&panel, "Panel_opening")->setVisible(open);
  findIn(&panel, "Panel_closed")->setVisible(!open);
  auto* header = findIn<Sprite>(&panel, "Image_head");
  header->setImage(open ? "lobby/warfare/icon_warfare_title_s1.png" : "lobby/warfare/icon_warfare_title_to_open.png");
  header->setVisible(true);
  Node* mask = findIn(&panel, "Image_mengban");
  mask->setSize({mask->width(), open ? kOpenMaskHeight : kClosedMaskHeight});
  auto* logo = findIn<Sprite>(&panel, "Image_level_logo");
  WarfareUtils::loadLevelLogo(logo, level);
  logo->setVisible(true);
  return logo->child("Text_Rank");
}

void showOpen(Node& panel, const WarfareInfo& info) {
  // showFace runs first, as an argument, and returns the node in which the title is made.
  WarfareUtils::createTitle(info.iLeavel, showFace(panel, true, info.iLeavel));
  findIn<LoadingBar>(&panel, "LoadingBar")->setPercent(static_cast<float>(season().getExpPercent()));
  findIn<Label>(&panel, "Text_Progress")->setText(fmt::format("{}/{}", info.lExp, info.dwNeedExp));
}

void showClosed(Node& panel) {
  // The closed face shows level 1, whatever level the player has.
  WarfareItem::createTitle(1, showFace(panel, false, 1));
  const auto seconds = SeasonBreak::secondsToNextSeason();
  // Without a known start of the next season the digits and the unit stay as they are.
  if (!seconds) return;
  const Utils::Measure left = Utils::toDayHourMinsUnit(*seconds);
  // Text that is not a number counts as 0, and the cap keeps count / 10 to one digit: 7 shows as 0
  // and 7, 120 as 9 and 9.
  const int count = std::min(saturatedCast<int>(strings::toNumber(left.number).value_or(0)), kMostShown);
  findIn<Label>(&panel, "Text_num_1")->setText(std::to_string(count / 10));
  findIn<Label>(&panel, "Text_num_2")->setText(std::to_string(count % 10));
  findIn<Label>(&panel, "Text_unit")->setText(left.unit);
}

void openSeason() {
  // Asked at the time of the tap, so a season that has opened or ended since setUp is respected.
  if (season().isOpening()) {
    openUI(routes::WarfareLayerV3);
  } else {
    SeasonBreak::showSeasonEnded();
  }
}

}  // namespace

void setUp(Widget* panel, Widget* shortcut) {
  findIn<Label>(panel, "Panel_opening/Text_Time")->setText(dates());
  if (!season().isOpening()) showClosed(*panel);
  onPress(panel, Sound::OpenWindow, openSeason, Press::Shrink);
  onPress(shortcut, Sound::OpenWindow, openSeason);
  GDispatcher->subscribe(E_WARFARE_INFO_CHANGED, panel, [panel] {
    if (!season().isOpening()) return showClosed(*panel);
    // A season can be open before the player's info is there. The window is then left unchanged
    // until a later event.
    if (season().info) showOpen(*panel, *season().info);
  });
}

}  // namespace parlour::SeasonPanel
