/*
 * Answers requests for a player's card and for changes to one's own. A card joins the account's
 * name, head and gender with the season standing and with game records drawn from a generator
 * seeded by the player's id. A change goes through rename first, which checks the name and charges
 * for it, before gender and head are written.
 */
#include "engine/Utf8.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/areas/Season.h"
#include "standin/areas/Wallet.h"

namespace parlour::standin {
namespace {

constexpr std::int64_t kRenameCost = 2000;  // the first change is free
constexpr std::size_t kLongestName = 7;

struct Renames {
  int count = 0;
};

// Must be asked before a rename is counted, since the count decides between free and 2,000.
std::int64_t renameCost(Account& account) { return account.state<Renames>().count == 0 ? 0 : kRenameCost; }

// The man is 0 on a card, and 1 at the logon and at the tables.
int otherCount(int gender) { return gender == 0 ? 1 : 0; }

// A chow is given by its middle tile: centre 0x13 is sent with 0x12 and 0x14 as the tiles beside
// it. For the other kinds the centre alone is sent.
struct Meld {
  enum Kind { Chow = 1, Pong = 8, Kong = 16 } kind;
  int centre;
};

struct BestHand {
  int gameKind;
  std::vector<Meld> melds;
  std::vector<int> tiles;
  int winningTile;
  std::uint32_t patterns;
  int wildTile = 0;
};

// Dou Di Zhu has statistics too, but no hand to show.
const BestHand kGames[] = {
    {201, {{Meld::Pong, 0x02}, {Meld::Kong, 0x07}}, {0x01, 0x01, 0x01, 0x05, 0x05, 0x05, 0x09}, 0x09, 2048},
    {202, {}, {0x11, 0x11, 0x13, 0x13, 0x16, 0x16, 0x18, 0x18, 0x22, 0x22, 0x25, 0x25, 0x29}, 0x29, 128},
    {205, {{Meld::Chow, 0x13}}, {0x02, 0x03, 0x04, 0x24, 0x25, 0x26, 0x27, 0x27, 0x27, 0x05}, 0x16, 256, 0x05},
    {200, {}, {}, 0, 0},
    {199, {}, {}, 0, 0},
};

void describeHand(const BestHand& best, pb::tagProfileHand& hand) {
  for (const Meld& meld : best.melds) {
    pb::tagProfileWeave& weave = *hand.add_stweave();
    weave.set_cbweavekind(meld.kind);
    weave.set_cbcentercard(meld.centre);
    weave.set_cbpubliccard(1);
    if (meld.kind != Meld::Chow) continue;
    weave.add_cbeatcards(meld.centre - 1);
    weave.add_cbeatcards(meld.centre + 1);
  }
  hand.mutable_icardidata()->Add(best.tiles.begin(), best.tiles.end());
  hand.add_ihucard(best.winningTile);
  hand.set_dwchihuright(best.patterns);
  // 0 means no wild tile, and both parameters stay unset. Otherwise the second is the next tile:
  // 0x05 gives 0x06.
  if (best.wildTile == 0) return;
  hand.set_cbpram1(best.wildTile);
  hand.set_cbpram2(best.wildTile + 1);
}

// A made-up past, with the hands really played added to the first game.
void describeGames(const Account& account, Random past, pb::DboGpMJUserInfo_3_650& profile) {
  // The generator is seeded per player, so the past looks the same at each request. The numbers
  // depend on the order of the draws: one inserted in the middle changes those that follow.
  for (const BestHand& game : kGames) {
    // Read before the record is added, after which the array is no longer empty.
    const bool first = profile.recordarray().empty();
    pb::tagProfileRecord& record = *profile.add_recordarray();
    record.set_wkindid(game.gameKind);
    record.set_uwin(past.between(40, 160) + (first ? account.wins : 0));
    record.set_ulose(past.between(40, 120) + (first ? account.losses : 0));
    record.set_udraw(past.between(0, 12) + (first ? account.draws : 0));
    record.set_umaxcombowin(past.between(4, 11));
    record.set_ucombowin(past.between(0, 3));
    record.set_umatchfirst(past.between(1, 6));
    record.set_umatchsecond(past.between(2, 9));
    record.set_umatchthird(past.between(3, 12));
    record.set_umatchtotal(past.between(30, 80));
    record.set_umaxfan(1U << past.between(3, 6));
    if (!game.tiles.empty()) describeHand(game, *record.mutable_stusercard());
  }
}

// Players' cards, and changes of name, head and gender.
class Profiles : public Area {
 public:
  explicit Profiles(Standin& owner) : Area(owner) {
    login.on<pb::CMDMBGetMJUserInfo_600_600>(
        [this](Peer& peer, const auto& request) { peer.send(profileOf(request.dwuserid())); });
    login.on<pb::CMDMBSetUserInfoRequest_600_605>(
        [this](Peer& peer, const auto& request) { peer.send(change(peer.account(), request)); });
  }

 private:
  pb::DboGpMJUserInfo_3_650 profileOf(UserId id) {
    pb::DboGpMJUserInfo_3_650 profile;
    pb::tagProfileUser& user = *profile.mutable_userinfo();
    user.set_dwuserid(id);
    Account* account = accounts.find(id);
    // An unknown id is answered with a card that holds nothing but the id.
    if (!account) return profile;

    user.set_sznickname(account->nickName);
    user.set_szheadurl(account->head);
    user.set_isex(otherCount(account->gender));
    Season& season = standin.area<Season>();
    profile.set_ichangenamecost(renameCost(*account));
    profile.set_ileavel(season.standingOf(*account).level);
    profile.set_starttime(season.startTime);
    profile.set_endtime(season.endTime);
    describeGames(*account, standin.randomFor("the past of " + std::to_string(id)), profile);
    return profile;
  }

  pb::CMDMBSetUserInfoReply_3_655 change(Account& account, const pb::CMDMBSetUserInfoRequest_600_605& request) {
    pb::CMDMBSetUserInfoReply_3_655 reply;
    // The rename comes first as the one step that can be refused, so a refusal leaves gender and
    // head as they were. An empty or unchanged name passes, which allows a change of gender or
    // head alone.
    reply.set_szerrmsg(rename(account, request.szname()));
    reply.set_bsuccess(reply.szerrmsg().empty());
    if (!reply.bsuccess()) return reply;

    account.gender = otherCount(request.cbgender());
    if (!request.szheadurl().empty()) account.head = request.szheadurl();
    reply.set_szname(account.nickName);
    reply.set_cbgender(otherCount(account.gender));
    reply.set_szheadurl(account.head);
    // Asked after the rename, so the reply to the first change already shows 2,000 for the next.
    reply.set_ichangenamecost(renameCost(account));
    return reply;
  }

  // The reason for a refusal, or "".
  std::string rename(Account& account, const std::string& name) {
    if (name.empty() || name == account.nickName) return "";
    // Counts characters, not bytes: seven Chinese ones take 21 bytes in UTF-8.
    if (decodeUtf8(name).size() > kLongestName) return "昵称最多七个字";
    if (std::ranges::count(accounts.bots(), name, &Account::nickName) > 0) return "这个昵称已经有人使用了";
    // Last of the checks because it takes the gold, so the refusals above cost nothing. The count
    // goes up after it, or the free first change would be charged.
    if (!account.spend(Currency::Gold, renameCost(account))) return "金豆不足，无法修改昵称";
    account.nickName = name;
    ++account.state<Renames>().count;
    standin.area<Wallet>().pushBalances(account);
    return "";
  }
};

STANDIN_AREA(Profiles);

}  // namespace
}  // namespace parlour::standin
