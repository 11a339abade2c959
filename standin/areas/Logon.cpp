/*
 * Answers the logon requests of the login server. Guest, WeChat and channel requests lead to
 * accept, which admits the player, sends his record, rooms and props, and ends with
 * kLogonComplete. A phone needs two steps: a verification code earns a password derived from the
 * number, and that password then opens either the logon or the registration. A refusal is a
 * message to the peer and admits nobody.
 */
#include "standin/areas/Logon.h"

#include "host/Crypto.h"
#include "proto/Login.pb.h"
#include "standin/areas/Providers.h"
#include "standin/areas/Wallet.h"
#include "standin/games/RoomList.h"

namespace parlour::standin {
namespace {

constexpr Command kLogonComplete{101, 200};
constexpr Command kWrongCode{1, 113};
constexpr int kTip = 1;
constexpr int kCloseLink = 1024;

void refuse(Peer& peer, const std::string& reason) {
  pb::CMDMBLogonFailure_100_101 failure;
  failure.set_szdescribestring(reason);
  peer.send(failure);
}

pb::SUBGPMESSAGENOTICE_500_501 notice(int type, const std::string& text) {
  pb::SUBGPMESSAGENOTICE_500_501 message;
  message.set_wtype(type);
  message.set_szstring(text);
  return message;
}

template <class Reply>
Reply withPassword(const std::string& password) {
  Reply reply;
  reply.set_szpassword(password);
  return reply;
}

pb::LogonSucess_100_100 recordOf(const Account& account, const std::vector<int>& freeEntries) {
  pb::LogonSucess_100_100 record;
  record.set_dwuserid(account.id);
  record.set_szaccounts(std::to_string(account.id));
  record.set_sznickname(account.nickName);
  record.set_szheadurl(account.head);
  record.set_cbgender(account.gender);
  record.set_dwexperience(account.experience);
  record.set_szdynamicpass(account.gamePassword);
  record.set_lgold(account.gold);
  record.set_lroomcard(account.roomCards);
  record.set_duserbeans(static_cast<double>(account.matchTickets));
  record.set_luserscore(account.callTickets);
  record.set_luseringot(account.zoBeans);
  record.set_ldiamonds(account.diamonds);
  record.set_dwlockserverid(account.lockServerId);
  record.set_dwkindid(account.lockKind);
  record.mutable_wmatchlimittime()->Add(freeEntries.begin(), freeEntries.end());
  record.set_isnewplayer(account.isNew);
  record.set_dwcreatetime(static_cast<std::uint32_t>(account.createdAt));
  record.set_cbguideid(account.guideStep);
  return record;
}

}  // namespace

Logon::Logon(Standin& owner) : Area(owner) {
  login.onLogonRequest<pb::Logon_100_5>([this](Peer& peer, const auto& request) {
    // The prefix keeps the kinds of identity apart: the same text as machine id and as channel
    // user gives two different keys.
    accept(peer, accounts.identify("guest:" + request.szmachineid()), Kind::Guest);
  });
  login.onLogonRequest<pb::CMDMBLogonOtherPlatform_100_4>([this](Peer& peer, const auto& request) {
    Account& account = accounts.identify("wechat:" + request.szuseruin());
    // Empty fields keep the name and head the account has; filled ones replace them at each WeChat
    // logon.
    if (!request.sznickname().empty()) account.nickName = request.sznickname();
    if (!request.szheadurl().empty()) account.head = request.szheadurl();
    accept(peer, account, Kind::Wechat);
  });
  login.onLogonRequest<pb::CMDMBLogonQuikData_100_8>([this](Peer& peer, const auto& request) {
    if (request.sztoken() != Providers::channelToken(request.szuseruin())) return refuse(peer, "登录凭证已失效");
    accept(peer, accounts.identify("channel:" + request.szuseruin()), Kind::Channel);
  });
  serveMobile();
  http.on("message/logined-write-message", [](const HttpCall&) { return Json(true); });
}

void Logon::serveMobile() {
  login.onLogonRequest<pb::CMBMBPhoneLogin_100_7>([this](Peer& peer, const auto& request) {
    const std::string& phone = request.szmobilephone();
    // This request logs nobody on. It trades the code for the password, and the type of the reply
    // tells whether the phone is registered (1_111) or still has to register (1_112).
    if (!standin.area<Providers>().isCodeOf(phone, request.szidentifying())) return peer.send(kWrongCode);
    if (accounts.findByMobile(phone)) return peer.send(withPassword<pb::DBOGPPhoneLoginIdent_1_111>(passwordOf(phone)));
    peer.send(withPassword<pb::DBOGPPhoneLoginIdent_1_112>(passwordOf(phone)));
  });
  login.onLogonRequest<pb::login_100_2>([this](Peer& peer, const auto& request) {
    Account* account = accounts.findByMobile(request.szaccounts());
    // An unknown phone and a wrong password get the same text. The null test must come first, as
    // the password is derived from the account's own number.
    if (!account || request.szpassword() != passwordOf(account->mobile)) return refuse(peer, "账号不存在或密码错误");
    accept(peer, *account, Kind::Mobile);
  });
  login.onLogonRequest<pb::register_100_3>([this](Peer& peer, const auto& request) {
    const std::string& phone = request.szaccounts();
    if (accounts.findByMobile(phone)) return refuse(peer, "该手机号已经注册");
    // Knowing the password is the proof of a verified code, since the phone handler above hands it
    // out after checking one.
    if (request.szlogonpass() != passwordOf(phone)) return refuse(peer, "请先验证手机号");
    Account& account = accounts.identify("mobile:" + phone);
    account.mobile = phone;
    account.isNew = true;
    accept(peer, account, Kind::Mobile);
  });
}

std::string Logon::passwordOf(const std::string& phone) const {
  // Nothing is stored: the password is recomputed for each comparison, so randomFor must yield the
  // same first number for the same label. accept also passes an account id here, for the game
  // password.
  return host::md5(std::to_string(standin.randomFor("password of " + phone).next()));
}

// The refusal is tested first, so a refused attempt leaves an older connection alone. The kick is
// addressed by account and must precede admit, which ties the account to the new peer; a repeated
// logon on the same connection kicks nobody.
void Logon::accept(Peer& peer, Account& account, Kind kind) {
  if (refusal) return refuse(peer, *refusal);
  if (const Peer* older = login.peerOf(account); older && older != &peer) kick(account);
  login.admit(peer, account);
  account.gamePassword = passwordOf(std::to_string(account.id));

  pb::LogonSucess_100_100 record = recordOf(account, account.freeEntries.on(standin.today()));
  record.set_cblogintype(static_cast<int>(kind));
  peer.send(record);
  standin.area<RoomList>().sendTo(peer);
  standin.area<Wallet>().sendPropList(peer);
  login.greet(peer);
  peer.send(kLogonComplete);
  // Cleared after the record has gone out, so that this logon still reports a new player and the
  // next one does not.
  account.isNew = false;
}

void Logon::notify(const Account& account, const std::string& text) { login.send(account, notice(kTip, text)); }

void Logon::kick(const Account& account, const std::string& text) { login.send(account, notice(kCloseLink, text)); }

STANDIN_AREA(Logon);

}  // namespace parlour::standin
