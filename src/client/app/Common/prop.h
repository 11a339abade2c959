#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Service.h"

namespace parlour {

// What a prop is.
struct PropParameter {
  static constexpr int kCountable = 1, kTimed = 2, kChest = 4;

  int wPropID = 0;
  std::string szName;
  std::optional<std::string> szPropDesc;
  int wGameKind = 0;  // the backpack filter that lists it; 1 is "other"
  int wPropType = 0;
  int wActivate = 0;
  int wOverlapCount = 0;
  std::uint32_t dwContinuedTime = 0;
  int wTimeMix = 0;
  int wMall = 0;
  int wLogo = 0;
  int wCurrencyType = 0;
  int wCurrencyNum = 0;
  int wPackSortID = 0;
  int wMallSortID = 0;
  int wInitActivate = 0;
  int wPropTimeType = 0;
};

// What the player holds of one prop.
struct PackEntry {
  int wPropID = 0;
  int wPropCount = 0;
  int wActivate = 0;
  std::uint32_t dwRemainTime = 0;
  int wMaxOverlap = 0;
};

// The props that the client knows, and the two tables that the login server sends: what each prop is, and the
// player's backpack. Both stay over a logout, until the next logon replaces them.
class Props {
 public:
  enum id {
    DEFAULT = 1,
    DDZ_JPQ,
    DDZ_TIME_JPQ,
    DDZ_CJJB,
    FISH_FROZEN,
    FISH_CALL,
    FISH_LOCK,
    FISH_CRAZY,
    DDZ_TIME_JPQ_1MIN,
    TREASURE_CHEST_1,
    TREASURE_CHEST_2,
    TREASURE_CHEST_3,
    TREASURE_CHEST_4,
    TREASURE_CHEST_5,
    TREASURE_CHEST_6,
  };

  // The icon's frame name; "" for an id that the client does not know.
  static std::string res(int propId);

  // Asks the login server for the backpack.
  static void reqBackpack();

  // Whether the player holds at least one.
  bool exists(int propId) const;
  // Null when there is none. The pointers hold until the next message.
  const PackEntry* get(int propId) const;
  const PropParameter* getparam(int propId) const;

  std::optional<std::map<int, PropParameter>> param;
  std::optional<std::vector<PackEntry>> info;
};

inline constexpr Service<Props> prop;

}  // namespace parlour
