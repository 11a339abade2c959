#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// The notices that scroll across the lobby or pop up.
class Notices : public Area {
 public:
  explicit Notices(Standin& owner);

  // To everybody who is connected to the login server.
  void scroll(const std::string& text, int loops = 1);
  void popUp(const std::string& text);

  // What scrolls after every logon, and how soon.
  double secondsToGreet = 0;
  std::vector<std::string> greetings = {"欢迎来到青禾棋牌！抵制不良游戏，适度游戏益脑，合理安排时间，享受健康生活。",
                                        "新赛季战令已经开启，完成对局即可升级，领取金豆、房卡和宝箱。"};
};

}  // namespace parlour::standin
