#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/app/Game/mj/rules/Tile.h"

// What the table scenes hand to the table view, as plain values.
namespace parlour::mj {

// Seats count from the player, anticlockwise. Chairs are the server's numbers, from 0.
inline constexpr int kNoSeat = 0;
inline constexpr int kBottom = 1;
inline constexpr int kRight = 2;
inline constexpr int kTop = 3;
inline constexpr int kLeft = 4;
inline constexpr std::array kSeats{kBottom, kRight, kTop, kLeft};

constexpr bool isSeat(int seat) { return seat >= kBottom && seat <= kLeft; }

// One value for each seat. Asking for any other number throws.
template <class T>
struct BySeat {
  std::array<T, 4> values{};

  constexpr T& operator[](int seat) { return values.at(static_cast<std::size_t>(seat - 1)); }
  constexpr const T& operator[](int seat) const { return values.at(static_cast<std::size_t>(seat - 1)); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

// A meld, and the result of the claim that makes one.
struct WeaveItem {
  int cbWeaveKind = kPass;
  TileValue cbCenterCard = 0;
  bool cbPublicCard = true;  // false: a concealed kong
  int wProvideUser = 0;
  int wOperateUser = 0;
  Tiles cbEatCards;  // the other two tiles of a chow
};
using Melds = std::vector<WeaveItem>;

// The operations that the player may answer with.
struct Offer {
  int cbActionMask = 0;
  TileValue cbActionCard = 0;
  Tiles gangCardResult;  // the kong candidates
  int cbEatCount = 0;    // the ways to chow,
  Tiles cbEatCards;      // two tiles for each
};

struct HuResult {
  int wChiHuUser = 0;
  int wProviderUser = 0;  // the winner's own chair when self-drawn
  TileValue cbChiHuCard = 0;
  int cbWinOrder = 0;
  bool bIsMoreHu = false;  // one of several wins on one discard
  std::uint32_t wHuType = 0;
};

// The tiles that would win.
struct HuHint {
  struct Entry {
    TileValue cbCardData = 0;
    std::uint32_t wRate = 0;
    int cbRemain = 0;
  };
  int cbKeHuCount = 0;  // 255: any tile
  std::vector<Entry> keHuDataList;
};

// One round of the scoring of wild tiles.
struct JingScore {
  struct Holding {
    Tiles cbJingCards;
    std::vector<int> cbJingCardCount;
    int cbJingRight = 0;
    int cbJingGuan = 0;
    std::int64_t wAllJingScrore = 0;
    int wFirstChair = 0;
  };
  int cbJingType = 0;
  std::vector<Holding> sMuilet;  // by chair; a mirror round takes its tiles and first chair from the first entry
};

// The draws of the lucky wheel that a free table has earned.
struct WheelCounter {
  std::int64_t wTotalCount = 0;  // draws in hand
  std::int64_t wNextCount = 0;   // hands until the next one

  std::string caption() const {
    if (wTotalCount > 0) return "可抽奖";
    return wNextCount > 0 ? std::to_string(wNextCount) + "局后可抽奖" : "明日继续抽奖";
  }
};

}  // namespace parlour::mj
