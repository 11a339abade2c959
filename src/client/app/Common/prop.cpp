/*
 * Looks props up in two optional tables and requests the backpack. An unset table and a missing id
 * look the same to callers: both give null.
 */
#include "client/app/Common/prop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "client/net/LoginNetManager.h"
#include "engine/Checked.h"
#include "proto/Login.pb.h"

namespace parlour {

std::string Props::res(int propId) {
  // Indexed by prop id: 7 gives daoju_3.png, while 13 and 15 share icon 11. An entry of 0 means no
  // icon.
  static constexpr std::array kIconById{0, 1, 1, 1, 2, 5, 6, 3, 4, 1, 8, 9, 10, 11, 12, 11};
  const int icon = valueAt(kIconById, propId);
  return icon == 0 ? "" : fmt::format("common/prop/daoju_{}.png", icon);
}

void Props::reqBackpack() {
  pb::SUBGPPACKPROPLOADReq_3_270 request;
  request.set_wkindid(0);
  request.set_wproptype(0);
  LoginNetManager->send(request);
}

bool Props::exists(int propId) const {
  const PackEntry* entry = get(propId);
  // An entry whose count is 0 does not count as held.
  return entry && entry->wPropCount > 0;
}

const PackEntry* Props::get(int propId) const {
  if (!info) return nullptr;
  // Scans in order, so the first of several entries with one id wins.
  const auto entry = std::ranges::find(*info, propId, &PackEntry::wPropID);
  return entry == info->end() ? nullptr : &*entry;
}

const PropParameter* Props::getparam(int propId) const {
  if (!param) return nullptr;
  const auto record = param->find(propId);
  return record == param->end() ? nullptr : &record->second;
}

}  // namespace parlour
