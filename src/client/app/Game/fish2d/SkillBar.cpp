/*
 * Links each skill kind to its button, count label and cool-down picture through one table. A tap
 * sends a request to the server and changes nothing here. The counts and cool-downs change when
 * refreshItemNumOne and enterCDTime are called, and the count shown on the label decides whether
 * the next tap is sent.
 */
#include "client/app/Game/fish2d/SkillBar.h"

#include "client/app/UIManager.h"
#include "client/net/AllGameManager.h"
#include "engine/Engine.h"
#include "proto/buyu.pb.h"

namespace parlour::fish {
namespace {

struct SkillWidgets {
  std::string_view button, count, coolDown;
};

// By kind, from 1. The sixth kind shares the lock's button and has no count.
constexpr SkillWidgets kSkills[] = {
    {"Button_zhaohuan", "Text_zhaohuanNum", "btn_suoding.png"},
    {"Button_Auto", "Text_AutoNum", "btn_atuo.png"},
    {"Button_kuangbao", "Text_kuangbaoNum", "btn_suoding.png"},
    {"Button_bingdong", "Text_bingdongNum", "btn_suoding.png"},
    {"Button_suo", "Text_suoNum", "btn_suoding.png"},
    {"Button_suo", "", "btn_suoding.png"},
};

// The kind is widened before the subtraction, so that even the smallest int cannot overflow.
const SkillWidgets* widgetsOf(int kind) { return elementAt(kSkills, std::int64_t{kind} - 1); }

}  // namespace

// The panel must already hold all five buttons, as they are used without a check, and the bar must
// outlive their tap handlers, which keep `this`.
SkillBar::SkillBar(Node& panel) : panel_(panel) {
  for (int kind = static_cast<int>(Skill::Summon); kind <= static_cast<int>(Skill::Lock); ++kind) {
    buttonOf(kind)->onTap([this, kind] { request(kind); });
  }
}

Widget* SkillBar::buttonOf(int kind) const {
  return widgetsOf(kind) ? panel_.child<Widget>(widgetsOf(kind)->button) : nullptr;
}

void SkillBar::request(int kind) const {
  // The label's text is the only record of the count here. At zero or less the player gets a
  // notice that the item is used up, and nothing is sent.
  if (Json(panel_.child<Label>(widgetsOf(kind)->count)->text()).number() <= 0) return showFlyTips("该道具已经用尽了~");
  pb::CMDCUseProps_200_140 request;
  request.set_bopen(1);
  request.set_props_kind(kind);
  request.set_chairid(AllGameManager->GetMeChairID());
  AllGameManager->send(request);
}

void SkillBar::refreshItemNumOne(int kind, int count) {
  const SkillWidgets* widgets = widgetsOf(kind);
  if (widgets && !widgets->count.empty()) panel_.child<Label>(widgets->count)->setText(std::to_string(count));
}

// Blocks the button until the timer has run its course. Kinds 5 and 6 share a button, so either
// one blocks the lock.
void SkillBar::enterCDTime(int kind, double seconds, std::function<void()> followUp) {
  Widget* button = buttonOf(kind);
  if (!button) return;
  button->setTouchEnabled(false);
  // Without this the timer, a child of the button, would fade along with it.
  button->setCascadeOpacity(false);
  button->setOpacity(100);
  auto* timer = button->add<RadialProgress>(widgetsOf(kind)->coolDown);
  timer->setPosition(button->size().center());
  const auto finish = [button, followUp = std::move(followUp)] {
    button->setTouchEnabled(true);
    // Takes away the timer by clearing all children, so the button can't keep any of its own.
    // `followUp` runs after the button is usable again.
    button->removeAllChildren();
    button->setOpacity(255);
    if (followUp) followUp();
  };
  timer->runAction(act::sequence({timer->sweep(seconds, 0, 100), act::call(finish)}));
}

}  // namespace parlour::fish
