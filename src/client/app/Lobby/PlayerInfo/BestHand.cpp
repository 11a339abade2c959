/*
 * Names the winning patterns of a hand and draws its tiles into a panel. drawBestHand removes the
 * tagged tiles of the last call, then a temporary TileRow does the drawing in its constructor:
 * melds, standing tiles, a gap and the winning tile. x_ moves right with each tile, and at the end
 * the finished row is shifted to the middle. The panel's tree holds the sprites, so they outlast
 * the TileRow.
 */
#include "client/app/Lobby/PlayerInfo/BestHand.h"

#include <span>

#include "client/app/Game/mj/rules/Tile.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/config.h"
#include "engine/Checked.h"

namespace parlour::profile {
namespace {

struct Fan {
  std::uint32_t bit;
  const char* name;
};

// The same bit means different patterns in the two tables: 64 is "13烂" here and "清一色" below. The
// game's kind must choose the table.
constexpr Fan kJiangxiFans[] = {{1, "屁胡"},     {64, "13烂"},     {128, "七星13烂"}, {256, "精吊"},
                                {512, "小七对"}, {1024, "大七对"}, {2048, "德国"},    {4096, "德中德"}};
constexpr Fan kSichuanFans[] = {{32, "大对子"},   {64, "清一色"},    {128, "暗七对"},     {256, "带幺"},
                                {512, "将对"},    {1024, "平胡"},    {2048, "清对"},      {4096, "龙七对"},
                                {8192, "清七对"}, {16384, "清幺九"}, {32768, "清龙七对"}, {262144, "金钩钓"},
                                {524288, "门清"}, {1048576, "中张"}};

// Marks the tile bodies among the panel's children, so that a redraw removes them and nothing
// else.
constexpr int kTileTag = 1000;

struct Metrics {
  float startX, meldScale, standingScale;
};

constexpr Metrics kPlain{25, 0.75F, 0.5F};
constexpr Metrics kChannel{15, 0.8F, 0.55F};
constexpr float kMeldWidth = 50, kStandingWidth = 90;
constexpr float kMeldY = 25, kKongTopY = 38, kStandingY = 30;
constexpr float kMeldGap = 15, kWinningGap = 10, kCentringBias = 25;

// Where the face and the wild marker lie on a body.
struct Print {
  Vec2 at;
  float scale;
};

struct TileLook {
  Print face, marker;
};

// Faces and markers are children of a body, so these scales multiply with the body's own: a face
// of 0.5 on a meld tile of 0.75 appears at 0.375.
constexpr TileLook kMeldLook{{{27, 50}, 0.5F}, {{16, 34}, 0.35F}};
constexpr TileLook kStandingLook{{{44, 53}, 1}, {{44, 53}, 1}};

Sprite* addPicture(Node& parent, std::string_view image, Print print) {
  auto* picture = parent.add<Sprite>(image);
  picture->setPosition(print.at);
  picture->setScale(print.scale);
  return picture;
}

// Lays a hand out from left to right.
class TileRow {
 public:
  TileRow(Node& panel, const PlayerProfile::Hand& hand) : panel_(panel), hand_(hand) {
    for (const PlayerProfile::Weave& meld : hand.stWeave) addMeld(meld);
    addStanding(hand.iCardIData);
    x_ += kWinningGap;
    addStanding(hand.iHuCard);
    // Here x_ is the right end of the row. With kPlain, 13 standing tiles and a winning one, it is
    // 25 + 13 * 45 + 10 + 45 = 665. In a panel 800 wide each tile then moves by (800 - 665 + 25) /
    // 2 = 80.
    for (Node* tile : tiles_) tile->setX(tile->x() + (panel.width() - x_ + kCentringBias) / 2);
  }

  bool empty() const { return tiles_.empty(); }

 private:
  void addMeld(const PlayerProfile::Weave& meld) {
    const float step = kMeldWidth * metrics_.meldScale;
    const bool isChow = meld.cbWeaveKind == mj::kChow;
    const int* centre = &meld.cbCenterCard;
    // A chow has its two eaten tiles on either side of the centre one. Other melds repeat the
    // centre tile.
    const int* left = isChow ? elementAt(meld.cbEatCards, 0) : centre;
    const int* right = isChow ? elementAt(meld.cbEatCards, 1) : centre;
    for (const int* tile : {left, centre, right}) {
      // A chow tile that is not there leaves a blank place, as x_ still advances. Melds other than
      // chows lie face down when cbPublicCard is 0.
      if (tile) addLying(*tile, {x_, kMeldY}, !isChow && meld.cbPublicCard == 0);
      x_ += step;
    }
    // What is neither chow nor pong gets a fourth tile. The loop has moved x_ three steps on, so
    // two steps back is the middle tile. It always lies face up, which tells what a face-down meld
    // consists of.
    if (!isChow && meld.cbWeaveKind != mj::kPong) addLying(*centre, {x_ - 2 * step, kKongTopY}, false);
    x_ += kMeldGap;
  }

  void addLying(mj::TileValue tile, Vec2 at, bool faceDown) {
    const std::string name = LobbyUtils::blockSiteCfg()["bottom"]["pg"]["c"]["8"]["bg"]["t"].text();
    Node& body = addBody(mj::bodyImage(name, faceDown), {at, metrics_.meldScale});
    if (!faceDown) print(body, tile, kMeldLook);
  }

  void addStanding(const mj::Tiles& tiles) {
    for (const mj::TileValue tile : tiles) {
      print(addBody(mj::kStandingBody, {{x_, kStandingY}, metrics_.standingScale}), tile, kStandingLook);
      x_ += kStandingWidth * metrics_.standingScale;
    }
  }

  Node& addBody(std::string_view image, Print place) {
    Node* body = tiles_.emplace_back(addPicture(panel_, image, place));
    body->setTag(kTileTag);
    return *body;
  }

  void print(Node& body, mj::TileValue tile, const TileLook& look) const {
    addPicture(body, mj::faceImage(tile), look.face);
    if (tile == hand_.cbPram1 || tile == hand_.cbPram2) addPicture(body, "lobby/Myhead/Image_Jing.png", look.marker);
  }

  Node& panel_;
  const PlayerProfile::Hand& hand_;
  const Metrics metrics_ = GConfig->bQuick ? kChannel : kPlain;
  // Reads metrics_, so it must stay declared after it.
  float x_ = metrics_.startX;
  std::vector<Node*> tiles_;
};

}  // namespace

std::string fanNames(GameKindID kind, std::uint32_t dwChiHuRight) {
  using Table = std::span<const Fan>;
  std::string names;
  for (const Fan& fan : kind == GameKindID::JXMJ ? Table(kJiangxiFans) : Table(kSichuanFans)) {
    // For JXMJ, 320 is 64 + 256 and gives "13烂" and "精吊". Bits missing from the table are skipped.
    if (dwChiHuRight & fan.bit) names.append(fan.name).append("  ");
  }
  return names.empty() ? names : names + " 自由场";
}

void drawBestHand(Node& panel, const PlayerProfile::Hand& hand) {
  for (Node* child : panel.children()) {
    if (child->tag() == kTileTag) child->removeFromParent();
  }
  // Building the TileRow draws the hand. The placeholder shows only when that produced no tile.
  panel.child("Image_PaiXing")->setVisible(TileRow(panel, hand).empty());
}

}  // namespace parlour::profile
