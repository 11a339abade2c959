/*
 * Keeps a list of mails per account and serves the requests to show, read, claim and delete them.
 * The handlers reach the list through of, which fills it with the welcome letters on first use,
 * and find a single mail through named. New mails go in through file, which numbers and dates
 * them; a claimed attachment is paid out by the Wallet.
 */
#include "standin/areas/Mailbox.h"

#include <fmt/chrono.h>

#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"

namespace parlour::standin {
namespace {

using enum Currency;

constexpr Command kMailboxChanged{20, 204};
enum Attachment { kNone, kWaiting, kClaimed };

// An unset list means that the mailbox was never opened; an empty one means that its mails were
// deleted, and the welcome letters do not return.
struct Mails {
  std::optional<std::vector<Mail>> list;
};

// Oldest first.
std::vector<Mail> welcomeLetters(std::int64_t now) {
  // file puts each letter in front of the others, so this order ends up newest first.
  return {
      {.title = "健康游戏忠告",
       .content = "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享"
                  "受健康生活。",
       .read = true,
       .sentAt = now - 4 * kSecondsPerDay - 8200},
      {.title = "停服维护补偿",
       .content = "亲爱的玩家：服务器已完成例行维护，给您带来的不便我们深表歉意，特此奉上一份补偿。",
       .attachment = {{{Gold, 1000}}},
       .read = true,
       .claimed = true,
       .sentAt = now - 2 * kSecondsPerDay - 3100},
      {.title = "新赛季开启公告",
       .content =
           "全新赛季现已开启！完成对局即可获得赛季经验，提升段位还能领取金豆、房卡和宝箱，快去比赛场一展身手吧。",
       .sentAt = now - kSecondsPerDay - 560},
      {.title = "欢迎礼包",
       .content = "欢迎来到青禾棋牌！我们为您准备了一份见面礼，请及时领取。祝您手气长红，把把自摸！",
       .attachment = {{{Gold, 3000}, {RoomCard, 2}}, {{10, 1}}},
       .sentAt = now - 1500},
  };
}

}  // namespace

Mailbox::Mailbox(Standin& owner) : Area(owner) {
  http.on("message/show", [this](const HttpCall& call) {
    Json list = Json::array();
    for (const Mail& mail : of(call.account())) list.push(describe(mail));
    return list;
  });
  http.on("message/readed", [this](const HttpCall& call) { return Json(named(call).read = true); });
  http.on("message/get-attach", [this](const HttpCall& call) { return claim(call); });
  http.on("message/del", [this](const HttpCall& call) {
    // The id is copied before erasing starts, since mails move while others are removed. An
    // unknown id is refused by named.
    std::erase_if(of(call.account()), [id = named(call).id](const Mail& mail) { return mail.id == id; });
    return Json(true);
  });
  http.on("message/del-all", [this](const HttpCall& call) {
    // Unread mails and waiting attachments survive: of the four welcome letters as delivered, the
    // first two go and the last two stay.
    std::erase_if(of(call.account()), [](const Mail& mail) { return mail.read && !mail.isWaiting(); });
    return Json(true);
  });
}

std::vector<Mail>& Mailbox::of(Account& account) {
  auto& mails = account.state<Mails>().list;
  if (!mails) {
    mails.emplace();
    for (const Mail& letter : welcomeLetters(standin.now())) file(*mails, letter);
  }
  return *mails;
}

void Mailbox::add(Account& account, Mail mail) {
  file(of(account), std::move(mail));
  login.send(account, kMailboxChanged);
}

void Mailbox::file(std::vector<Mail>& mails, Mail mail) {
  // One counter serves the whole area, so ids do not repeat between players. The insertion below
  // moves the mails, which ends the validity of references from named.
  mail.id = ++lastId_;
  if (mail.sentAt == 0) mail.sentAt = standin.now();
  mails.insert(mails.begin(), std::move(mail));
}

Json Mailbox::describe(const Mail& mail) const {
  const Attachment attachment = !mail.hasAttachment() ? kNone : mail.claimed ? kClaimed : kWaiting;
  return Json::object({{"id", std::to_string(mail.id)},
                       {"title", mail.title},
                       {"content", mail.content},
                       {"time_t", fmt::format("{:%Y-%m-%d %H:%M}", standin.clock.localTime(mail.sentAt))},
                       {"is_readed", mail.read ? "2" : "1"},
                       {"is_processed_attached", std::to_string(attachment)},
                       {"attach_txt", rewardList(mail.attachment)}});
}

Mail& Mailbox::named(const HttpCall& call) {
  auto& mails = of(call.account());
  const auto mail = std::ranges::find(mails, call.integer("id"), &Mail::id);
  if (mail == mails.end()) throw Refusal("邮件不存在");
  return *mail;
}

Json Mailbox::claim(const HttpCall& call) {
  Mail& mail = named(call);
  // isWaiting is false for a claimed attachment and for none at all, so both are refused. The mark
  // precedes the payment, so a repeat finds it set.
  if (!mail.isWaiting()) throw Refusal("附件已经领取过了");
  mail.claimed = true;
  standin.area<Wallet>().pay(call.account(), mail.attachment);
  return true;
}

STANDIN_AREA(Mailbox);

}  // namespace parlour::standin
