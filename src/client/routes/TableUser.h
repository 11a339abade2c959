#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/model/zq.h"

namespace parlour {

// What the game server has told about one of its users.
struct TableUserItem {
  std::uint32_t dwUserID = 0;
  std::uint32_t dwGameID = 0;
  int wFaceID = 0;
  std::uint32_t dwCustomID = 0;
  int cbMemberOrder = 0;
  int cbGender = zq::GENDER_MANKIND;
  std::string szNickName;
  std::string szThirdPartyUrl;  // a URL or the number of a built-in head

  int wTableID = zq::INVALID_TABLE;
  int wChairID = zq::INVALID_CHAIR;  // from 0
  int cbUserStatus = zq::US_NULL;

  std::int64_t lScore = 0;  // the score shown at the table
  std::int64_t lGrade = 0;
  std::int64_t lIngot = 0;
  std::int64_t lInsure = 0;
  double dBeans = 0;
  std::optional<std::int64_t> lUserTmpScore;  // the last score received

  std::uint32_t dwWinCount = 0;
  std::uint32_t dwLostCount = 0;
  std::uint32_t dwDrawCount = 0;
  std::uint32_t dwFleeCount = 0;
  std::uint32_t dwExperience = 0;
  std::int64_t lIntegralCount = 0;
  std::uint32_t dwAgentID = 0;
};

// The session, the seats and the result popups share one record, which lasts after the session has forgotten its user.
using TableUser = std::shared_ptr<TableUserItem>;

}  // namespace parlour
