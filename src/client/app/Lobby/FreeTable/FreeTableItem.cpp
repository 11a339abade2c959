/*
 * Builds one tile from its layout, entirely in the constructor. The position picks the look, the
 * game kind picks the set of pictures, and the room supplies the base score and the entry limits.
 * The tile stays hidden until its delayed pop.
 */
#include "client/app/Lobby/FreeTable/FreeTableItem.h"

#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

struct Look {
  const char* name;
  Color range, caption;
};

// In order of look, the first being look 1. Land tiles take only the range colour from here, as
// they hide the name and the caption.
constexpr Look kLooks[] = {
    {"jibei_chuji", {169, 250, 119}, {210, 255, 176}},  {"jibei_zhongji", {0, 232, 141}, {208, 255, 237}},
    {"jibei_gaoji", {95, 200, 255}, {154, 240, 255}},   {"jibei_dashi", {237, 151, 255}, {232, 159, 248}},
    {"jibei_wangzhe", {250, 211, 79}, {255, 219, 172}}, {"jibei_zhizun", {250, 211, 79}, {255, 219, 172}},
};
constexpr double kStaggerSeconds = 0.1, kPopSeconds = 0.3;

std::string entryRange(const RoomEntry& room) {
  const std::string least = Utils::numWYExression(static_cast<double>(room.lEnterScore));
  // An upper limit of 0 means there is none, and the text then reads "and above".
  if (room.lMaxEnterScore == 0) return least + "以上";
  return least + "-" + Utils::numWYExression(static_cast<double>(room.lMaxEnterScore));
}

}  // namespace

FreeTableItem::FreeTableItem(GameKindID kind, int position, const RoomEntry& room) {
  addChild(loadLayout("lobby/FreeTable/FreeTableItem.layout"));
  // Looks count from 1, like the numbers in the picture names, hence the `look - 1` below:
  // position 8 gives look 6 and kLooks[5]. The position must be at least 1.
  const int look = countWithin(kLooks, position);  // further tiles look like the last
  UserRecord::isLandGame(kind) ? dressForLand(look) : dressForMahjong(look);
  findIn<Label>(this, "Label_Di")->setText(std::to_string(room.lCellScore));
  auto* range = findIn<Text>(this, "Text_LimitScore");
  range->setText(entryRange(room));
  range->setTextColor(kLooks[look - 1].range);

  setVisible(false);
  // Position 1 waits 0.1 seconds and position 3 waits 0.3, so the tiles appear one after another.
  after(position * kStaggerSeconds, [this] { elasticPop(this, kPopSeconds); });
}

void FreeTableItem::dressForMahjong(int look) {
  setPicture("Image_Icon", fmt::format("anniudi_{}", look));
  setPicture("Image_Name", kLooks[look - 1].name);
  setPicture("Image_Di", fmt::format("difenbiaozhi_{}", look));
  setPicture("Image_Bean", fmt::format("douzi_{}", look));
  findIn<Text>(this, "Image_Di/Text_1")->setTextColor(kLooks[look - 1].caption);
}

void FreeTableItem::dressForLand(int look) {
  setPicture("Image_Icon", fmt::format("ddz_ykbg{}", look));
  setPicture("Image_Di", fmt::format("ddz_dftag{}", look));
  setPicture("Image_Bean", fmt::format("ddz_ddtag{}", look));
  findIn(this, "Image_Name")->setVisible(false);
  findIn(this, "Image_Di/Text_1")->setVisible(false);
}

void FreeTableItem::setPicture(std::string_view node, std::string_view name) {
  findIn<Sprite>(this, node)->setImage(fmt::format("lobby/FreeTable/{}.png", name));
}

}  // namespace parlour
