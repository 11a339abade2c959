#pragma once

// The words that the whole client shares. The numbers are the servers', so a received number is simply cast: a value
// that no enumerator names is legal and matches no case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/events.h"

namespace parlour {

// The number of an enumerator, as it is sent, stored or put into a file name.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) { return static_cast<int>(value); }

enum class GameKindID { MAIN = 0, HLDDZ = 199, DDZ = 200, MJ = 201, XLCH = 202, JXMJ = 205, FISH = 603 };
enum class EnumAppType { WEXO = 1, JIANGXI, QUICK };
enum class RechargeType { Card = 1001, Diamond = 2001 };
enum class BattleRecordType { Free = 1, Match = 4, Friend = 16 };
enum class LoginType { None = 1, Guest, Mobile, Wechat, Quick };
enum class CHANNELID { Normal = 1, Official, Appstore, Quick };
enum class CurrencyType { ROOMCARD = 1, MATCHTICKET, CALLTICKET, ZOBEAN, DIAMOND, GOLD, SCORE, FREESCORE };
enum class ExchangeStatus { NEW_NOPAY, ERROR_PAY, COMPLETE_PAY, SUCCESS_PAY };
enum class ReviewStatus { UNREVIEW, FAILED, PASS };
enum class DeliveryStatus { UNDEFINRED, WAITED_DELI, HAD_DELI, HAD_RECEIVED, HAD_RETURN };
enum class ExchangeShopTabType { SHIWU = 1, EXPERIENCE, VIDEO, HUAFEI, ROOMCARD, GOLD };
enum class TaskStatus { Unfinished, Receivable, Timeout, Received };
enum class ActivityStatus { Unfinished, Receivable, Received };
enum class BattleActivityType { JoinGift = 1, RankGift };
enum class FishShopTabType { GOLD = 1, GIFT, BULLET, BATTERY };
enum class FishGeneralType { Setting = 1, Feedback, Share, Mail };

enum class ActivityType {
  FirstRechargeGift = 11,
  SignGift = 12,
  BattleGift = 13,
  BindGift = 14,
  LuckyWheel = 15,
  LoginAnnounce = 16,
  Xinshouhl = 21,
  Xianshidl = 22,
  Invite = 23,
};

// The bits of a system message's type.
namespace MSG_TYPE {
inline constexpr std::uint32_t SMT_CHAT = 1;
inline constexpr std::uint32_t SMT_EJECT = 2;
inline constexpr std::uint32_t SMT_GLOBAL = 4;
inline constexpr std::uint32_t SMT_PROMPT = 8;
inline constexpr std::uint32_t SMT_TABLE_ROLL = 16;
inline constexpr std::uint32_t SMT_CLOSE_ROOM = 256;
inline constexpr std::uint32_t SMT_RELOGIN = SMT_CLOSE_ROOM | SMT_GLOBAL | SMT_EJECT | SMT_CHAT;
inline constexpr std::uint32_t SMT_CLOSE_GAME = 512;
inline constexpr std::uint32_t SMT_CLOSE_LINK = 1024;
inline constexpr std::uint32_t SMT_CLOSE_INSURE = 2048;
}  // namespace MSG_TYPE

// The version of the fishing game's path data; a cache written under another version is read anew.
inline constexpr int FISH_PATH_VERSION = 100000;

// The display name of a currency, or "" for a number that is none.
std::string CurrencyString(CurrencyType currency);

// Writes one line to the log while the setting `needPrint` is on.
void PrintLog(std::string_view text);

// Cuts at every occurrence of the whole separator and keeps empty pieces; nothing for an empty separator.
// `strings::split` is the one that drops empty fields.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

// The text without leading and trailing blanks, tabs and line ends.
std::string trim(std::string_view text);

}  // namespace parlour
