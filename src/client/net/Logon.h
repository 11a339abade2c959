#pragma once

// The logon messages of the login server.

#include <optional>
#include <string>

#include "client/net/LoginData.h"
#include "client/routes/NetMessage.h"

namespace parlour::logon {

// The guest, mobile, WeChat or channel-SDK logon of a record; null for a record of no known type.
SharedMessage of(const LastLoginData& record);

// Asks whether the number, proven by its code, has an account.
SharedMessage phoneAndCode(const std::string& phone, const std::string& code);
// Opens the account of a mobile record.
SharedMessage registration(const LastLoginData& record);

// What the log says of a logon message: its kind and whom it names, and never its credentials. Nothing for any other.
std::optional<std::string> describe(const NetMessage& message);

}  // namespace parlour::logon
