#pragma once

// The constants of the server platform, and the make-up of a playing card's byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/global.h"

namespace parlour::zq {

inline constexpr int WIDTH = 1334, HEIGHT = 750;
inline constexpr int DEVICE_TYPE = 16, KIND_ID = 122, STATION_ID = 1;

inline constexpr int CURRENT_INDEX = 1, TOTAL_COUNT = 1, LOGONPORT = 8600, FRIENDPORT = 5002;
inline constexpr bool HTTP_SUPPORT = true, SHOW_IP_ADDRESS = true, SINGLE_GAME_MODOLE = true;

// Download states.
inline constexpr int DOWN_PRO_INFO = 1, DOWN_UNZIP_STATUS = 2, DOWN_COMPELETED = 3, DOWN_ERROR_PATH = 4,
                     DOWN_ERROR_CREATEFILE = 5, DOWN_ERROR_CREATEURL = 6, DOWN_ERROR_NET = 7, DOWN_ERROR_UNZIP = 8;

inline constexpr int SCENE_GAMELIST = 1, SCENE_EX_END = 50;
inline constexpr int MAIN_SOCKET_INFO = 0, SUB_SOCKET_CONNECT = 1, SUB_SOCKET_ERROR = 2, SUB_SOCKET_CLOSE = 3;

// User states. Their order matters: every state above US_FREE has a seat.
inline constexpr int US_NULL = 0, US_FREE = 1, US_SIT = 2, US_READY = 3, US_LOOKON = 4, US_PLAYING = 5, US_OFFLINE = 6;

inline constexpr int INVALID_TABLE = 65535, INVALID_CHAIR = 65535, INVALID_ITEM = 65535, INVALID_USERID = 0,
                     INVALID_BYTE = 255, INVALID_WORD = 65535;

inline constexpr int FACE_CX = 48, FACE_CY = 48, GENDER_FEMALE = 0, GENDER_MANKIND = 1;

// Genres and rule bits of a game server.
inline constexpr int GAME_GENRE_GOLD = 1, GAME_GENRE_SCORE = 2, GAME_GENRE_MATCH = 4, GAME_GENRE_EDUCATE = 8,
                     GAME_GENRE_PERSONAL = 16, SERVER_GENRE_PASSWD = 2, SR_ALLOW_AVERT_CHEAT_MODE = 64;

// Field lengths.
inline constexpr int LEN_ACCOUNTS = 32, LEN_NICKNAME = 32, LEN_PASSWORD = 33, LEN_MD5 = 33, LEN_MACHINE_ID = 33,
                     LEN_MOBILE_PHONE = 12, LEN_USER_CHAT = 128, LEN_GAME_SERVER_ITEM = 183, LEN_TASK_PARAMETER = 813,
                     LEN_WEEK = 7, SOCKET_TCP_BUFFER = 16384;

// Main and sub command ids.
inline constexpr int MDM_GP_LOGON = 1, MDM_GP_USER_SERVICE = 3, MDM_GP_PROPERTY = 6, MDM_MB_LOGON = 100,
                     MDM_MB_SERVER_LIST = 101, MDM_GR_LOGON = 1, MDM_GR_CONFIG = 2, MDM_GR_USER = 3, MDM_GR_STATUS = 4,
                     MDM_GF_FRAME = 100, MDM_GF_GAME = 200, MDM_CM_SYSTEM = 1000;
inline constexpr int SUB_MB_LOGON_SUCCESS = 100, SUB_GR_USER_SITDOWN = 3, SUB_GF_GAME_OPTION = 1, SUB_GF_USER_READY = 2,
                     SUB_GF_SYSTEM_MESSAGE = 200, SUB_CM_SYSTEM_MESSAGE = 1, SUB_CM_ACTION_MESSAGE = 2;

// Data descriptors.
inline constexpr int DTP_GP_UI_NICKNAME = 2, DTP_GP_UI_UNDER_WRITE = 3, DTP_GP_MODIFY_UNDER_WRITE = 4,
                     DTP_GP_MEMBER_INFO = 2, DTP_GR_TABLE_PASSWORD = 1, DTP_GR_NICK_NAME = 10, DTP_GR_UNDER_WRITE = 12;

inline constexpr int REQUEST_FAILURE_NORMAL = 0, REQUEST_FAILURE_NOGOLD = 1, REQUEST_FAILURE_NOSCORE = 2,
                     REQUEST_FAILURE_PASSWORD = 3;

using MSG_TYPE::SMT_CHAT, MSG_TYPE::SMT_EJECT, MSG_TYPE::SMT_GLOBAL, MSG_TYPE::SMT_PROMPT, MSG_TYPE::SMT_TABLE_ROLL,
    MSG_TYPE::SMT_CLOSE_ROOM, MSG_TYPE::SMT_CLOSE_GAME, MSG_TYPE::SMT_CLOSE_LINK, MSG_TYPE::SMT_CLOSE_INSURE;

// Tasks.
inline constexpr int TASK_TYPE_WIN_INNINGS = 1, TASK_TYPE_SUM_INNINGS = 2, TASK_TYPE_FIRST_WIN = 4,
                     TASK_TYPE_JOIN_MATCH = 8, TASK_STATUS_UNFINISH = 0, TASK_STATUS_SUCCESS = 1,
                     TASK_STATUS_FAILED = 2, TASK_STATUS_REWARD = 3, TASK_STATUS_WAIT = 4, TASK_MAX_COUNT = 128;

// Consumption and properties.
inline constexpr int CONSUME_TYPE_GOLD = 1, CONSUME_TYPE_USEER_MADEL = 2, CONSUME_TYPE_CASH = 3,
                     CONSUME_TYPE_LOVELINESS = 4, PT_ISSUE_AREA_PLATFORM = 1, PT_ISSUE_AREA_SERVER = 2,
                     PT_ISSUE_AREA_GAME = 4, LARGE_TRUMPET = 306, SMALL_TRUMPET = 307, PRESEND_NICKNAME = 0,
                     PRESEND_GAMEID = 1;

// Notifications.
inline constexpr std::string_view VU_USERINFO_NOTIFY = "vu_userinfo_notify", VU_FRIEND_NOTIFY = "vu_friend_notify",
                                  TRUMPET_COUNT_UPDATE_NOTIFY = "vu_trumpet_count_update",
                                  VU_JFTPAY_NOTIFY = "vu_jftpay_notify", VU_NEARUSER_NOTIFY = "vu_nearuser_notify",
                                  VU_IMAGE_DOWNLOAD_NOTIFY = "vu_image_download_notify";
inline constexpr int VU_MSG_USERHEAD = 101, VU_MSG_USERWEALTH = 102, VU_MSG_FRIENDDEL = 101;

// A playing card is suit * 16 + face (1 ace to 13 king), or one of the jokers 0x4E and 0x4F; 0 is a face-down card.
constexpr bool isCardByte(int byte) {
  const int face = byte % 16;
  return byte == 0 || byte == 0x4E || byte == 0x4F || (byte > 0 && byte < 0x40 && face >= 1 && face <= 13);
}

// The face, the suit in the high four bits, and the suit's number; nothing for a byte that is no card.
constexpr std::optional<int> POKER_VALUE(int byte) {
  return isCardByte(byte) ? std::optional(byte % 16) : std::nullopt;
}
constexpr std::optional<int> POKER_COLOR(int byte) {
  return isCardByte(byte) ? std::optional(byte & 0xF0) : std::nullopt;
}
constexpr std::optional<int> CARD_COLOR(int byte) { return isCardByte(byte) ? std::optional(byte / 16) : std::nullopt; }

// The floored remainder, which has the sign of the divisor. The divisor is not 0.
constexpr std::int64_t mod(std::int64_t value, std::int64_t divisor) { return (value % divisor + divisor) % divisor; }

// A rank such as "12/30" in the letters of a bitmap font whose digit d is the letter d places after "A" or "a". What
// follows the slash is always in lower case.
std::string getLogicRankString(std::string_view rank, bool upperCase);

}  // namespace parlour::zq
