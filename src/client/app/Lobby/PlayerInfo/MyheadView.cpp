/*
 * Shows a player's card as a popup and fills it from replies that arrive later. The constructor
 * wires tabs and buttons, subscribes to the replies and then asks for the profile; a reply becomes
 * a PlayerProfile and goes to show, which stores it in baseData_ and redraws the card. The game
 * buttons call back into showStatistics and showMatches, which read that stored card and do
 * nothing before there is one. Editing runs through a ProfileEditor that shares gender_ by
 * reference, and onSaved handles the server's answer.
 */
#include "client/app/Common/SeasonBadge.h"
#include "client/app/Data/HeadIcon.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/PlayerInfo/BestHand.h"
#include "client/app/Lobby/PlayerInfo/BindingRow.h"
#include "client/app/Lobby/PlayerInfo/GameButtons.h"
#include "client/app/Lobby/PlayerInfo/ProfileEditor.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

using profile::GameButtons;
using Record = PlayerProfile::Record;

// Whether a profile is asked of the game server. The login server knows every player, also at a table.
constexpr bool isgame = false;

// The numbers match the layout's names, so page 2 is listleft/item2 and node2, and the last page
// doubles as the count in tabs_.
enum Page { kPersonalPage = 1, kMatchPage, kDoudizhuPage };

constexpr int kNameWidth = 10;
constexpr float kTitleScale = 0.8F;
constexpr const char* kSeasonDate = "%Y.%m.%d";

constexpr GameButtons::Games kPersonalGames{{{GameKindID::JXMJ, "Button_DDZ", "tx_p1jx"},
                                             {GameKindID::MJ, "Button_MJ", "tx_p1xz"},
                                             {GameKindID::XLCH, "Button_Fish", "tx_p1xl"}}};
constexpr GameButtons::Games kMatchGames{{{GameKindID::JXMJ, "Button_jx", "tx_jxmj_"},
                                          {GameKindID::MJ, "Button_xz", "tx_xzmj_"},
                                          {GameKindID::XLCH, "Button_xl", "tx_xlch_"}}};
// The position gives the button: index 0 belongs to node3/top/Button1, and the text goes into the
// picture's name.
constexpr std::array kDoudizhuVariants{"hl", "jd", "lz"};

// Chooses the game whose figures come first on the personal page. During the audit the game
// buttons are hidden, so JXMJ is then the one game shown there.
GameKindID firstPersonalGame() {
  const GameKindID entered = GlobalUserItem->dwGameID;
  if (GConfig->G_IOSAudit || entered == GameKindID::DDZ || entered == GameKindID::HLDDZ) return GameKindID::JXMJ;
  return entered == GameKindID::FISH ? GameKindID::XLCH : GameKindID::MJ;
}

// A player's card: who they are, their figures and best hand in each game, and their matches and season level. The own
// card can be edited, and tells of the bound phone number.
class MyheadView : public PopboxBaseView, public routes::MyheadOps {
 public:
  explicit MyheadView(const routes::MyheadArgs& args)
      : PopboxBaseView("lobby/Myhead/MyheadView.layout"),
        baseuserid_(args.userId.value_or(GlobalUserItem->dwUserID)),
        binding_(find("node1"), isOwnCard(), args.display) {
    closeOnTap("Button_Back");
    initTabs();
    updateBind(args.bindSuccess);
    const GameKindID entered = GlobalUserItem->dwGameID;
    // MAIN has no button, so the first game stands in for it. A kind outside the three, such as
    // DDZ, leaves none chosen, and showMatches then returns early until a button is tapped.
    matchGames_.select(entered == GameKindID::MAIN ? kMatchGames.front().kind : entered);
    if (GConfig->G_IOSAudit) personalGames_.hide();
    if (GConfig->_bLine) find("Image_HeadBg")->setVisible(false);
    onTap("Button_Name", Sound::Click, [this] { edit(); })->setVisible(args.display != routes::ProfileDisplay::AtTable);

    if (isOwnCard()) {
      reqBinding();
      GDispatcher->subscribe(E_MJ_PLAYER_INFO_CHANGED, this, &MyheadView::show);
    }
    const auto showReply = [this](const auto& reply) { show(PlayerProfile::from(reply)); };
    GDispatcher->subscribe<pb::DboGpMJUserInfo_3_650>(this, showReply);
    GDispatcher->subscribe<pb::CmdSBattleRecord_3_19>(this, showReply);
    GDispatcher->subscribe<pb::CMDMBSetUserInfoReply_3_655>(this, &MyheadView::onSaved);
    // Comes last, so that the handlers are in place when the request goes out.
    reqProfile();
  }

  void onEnter() override { elasticPop(find("main")); }

  void updateBind(bool bound) override { binding_.update(bound); }

  // Asks whether a phone number is bound and passes the answer to updateBind. A reply without data
  // leaves the row as it was, and whatever differs from JSON false counts as bound.
  void reqBinding() override {
    if (GConfig->G_IOSAudit) return;
    const auto onReply = [this](const Json& reply) {
      if (!reply.has("data")) return;
      const bool bound = reply["data"]["is_binded_mobile"] != Json(false);
      // Another player's number must not overwrite the own one, and this method can be called for
      // either card.
      if (bound && isOwnCard()) GlobalUserItem->szMobilePhone = reply["data"]["binded_mobile"].text();
      updateBind(bound);
    };
    GLobbyService->reqIsBindedMobile(this, onReply, baseuserid_);
  }

 private:
  bool isOwnCard() const { return baseuserid_ == GlobalUserItem->dwUserID; }

  void reqProfile() const {
    if (!isgame) return GDataCenter->getPlayerData().reqPlayerInfo(baseuserid_);
    pb::CmdCBattleRecord_3_18 request;
    request.set_dwuserid(baseuserid_);
    AllGameManager->send(request);
  }

  // Shows and wires as many page tabs as tabs_ allows, starting on the personal page. The variant
  // buttons are wired even when the third page has no tab.
  void initTabs() {
    for (int page = 1; page <= tabs_; ++page) {
      onTap(fmt::format("listleft/item{}", page), Sound::Click, [this, page] { selectTab(page); })->setVisible(true);
    }
    selectTab(kPersonalPage);
    for (int variant = 0; variant < std::ssize(kDoudizhuVariants); ++variant) {
      parlour::onTap(variantButton(variant), Sound::Click, [this, variant] { selectVariant(variant); });
    }
    selectVariant(0);
  }

  void selectTab(int chosen) const {
    for (int page = 1; page <= tabs_; ++page) {
      const Node* tab = find(fmt::format("listleft/item{}", page));
      tab->child("bgsel")->setVisible(page == chosen);
      tab->child("bgnosel")->setVisible(page != chosen);
      find(fmt::format("node{}", page))->setVisible(page == chosen);
    }
  }

  Sprite* variantButton(int variant) const { return find<Sprite>(fmt::format("node3/top/Button{}", variant + 1)); }

  // No figures feed the Dou Di Zhu page, so only its buttons change.
  void selectVariant(int chosen) const {
    for (int variant = 0; variant < std::ssize(kDoudizhuVariants); ++variant) {
      Sprite* button = variantButton(variant);
      button->setImage(variant == chosen ? "lobby/Myhead/yeqiandi_xuanzhong.png" : "lobby/Myhead/yeqiandi_weixuan.png");
      // With variant 0 chosen the names are ddz_top_hl1.png, ddz_top_jd2.png and ddz_top_lz2.png.
      button->child<Sprite>("val")->setImage(
          fmt::format("lobby/Myhead/ddz_top_{}{}.png", kDoudizhuVariants[variant], variant == chosen ? 1 : 2));
    }
  }

  // Takes a new card and redraws from it. baseData_ is set first because recordOf reads it in the
  // calls below. The personal page returns to its first game, while the match page keeps its
  // choice.
  void show(const PlayerProfile& card) {
    baseData_ = card;
    const PlayerProfile::User& user = card.UserInfo;
    if (user.dwUserID == GlobalUserItem->dwUserID) {
      GlobalUserItem->cbGender = gender_;
    } else {
      find("Button_Name")->setVisible(false);
      binding_.hideButton();
    }
    showGender(user.iSex);
    setText("Text_Name", Utils::ellipsize(user.szNickName, kNameWidth, "..."));
    showHead(user.szHeadURL);
    if (card.iLeavel > 0) setText("Text_Binding", season().getLevelName(card.iLeavel).value_or(""));
    personalGames_.select(firstPersonalGame());
    showStatistics();
    showMatches();
  }

  void showGender(int gender) {
    gender_ = gender;
    find<Sprite>("Image_sex")
        ->setImage(gender == profile::kMan ? "lobby/Myhead/xingbie_2.png" : "lobby/Myhead/xingbie_1.png");
  }

  // A head made of digits, such as "7", is the number of a built-in picture; other text goes to
  // loadIcon.
  void showHead(const std::string& head) const {
    auto* picture = find<Sprite>("Image_head");
    if (Utils::isDigits(head)) return LobbyUtils::updateHeadIcon(picture, head);
    LobbyUtils::loadIcon(picture, head);
  }

  // Nothing until there is a card and a game is chosen; zeros for a game that the player has never played.
  std::optional<Record> recordOf(const GameButtons& games) const {
    if (!baseData_ || !games.selected()) return {};
    const auto found = std::ranges::find(baseData_->recordArray, *games.selected(), &Record::wKindID);
    return found == baseData_->recordArray.end() ? Record() : *found;
  }

  void showStatistics() const {
    const auto record = recordOf(personalGames_);
    if (!record) return;
    // The first term is widened to 64 bits, so the whole sum is computed in 64 bits. With 3 wins
    // and 1 loss there are 4 hands and 75.00%; without hands the division is skipped and the text
    // is 0.
    const std::int64_t hands = std::int64_t{record->uWin} + record->uLose + record->uDraw + record->uFlee;
    setText("Text_JuShu", std::to_string(hands));
    setText("Text_ShengLv",
            hands == 0 ? "0" : fmt::format("{:.2f}%", record->uWin * 100.0 / static_cast<double>(hands)));
    setText("Text_LianSheng", std::to_string(record->uMaxComboWin));
    setText("Text_Bet", profile::fanNames(record->wKindID, record->stUserCard.dwChiHuRight.value_or(0)));
    profile::drawBestHand(*find("Panel_PaiXing"), record->stUserCard);
  }

  void showMatches() const {
    const auto record = recordOf(matchGames_);
    if (!record) return;
    setText("tzcc", std::to_string(record->uMatchTotal));
    setText("tjrcs", std::to_string(std::int64_t{record->uMatchFirst} + record->uMatchSecond + record->uMatchThird));
    setText("Text_Golden", fmt::format("x{}", record->uMatchFirst));
    setText("Text_Sliver", fmt::format("x{}", record->uMatchSecond));
    setText("Text_Iron", fmt::format("x{}", record->uMatchThird));
    showSeason();
  }

  // baseData_ is read without a check, so there must be a card; showMatches calls this after
  // recordOf has found one. The own level comes from the season data, or is 1 while that has no
  // info, and another player's comes from the card.
  void showSeason() const {
    const int ownLevel = season().info ? season().info->iLeavel : 1;
    const int level = isOwnCard() ? ownLevel : baseData_->iLeavel;
    WarfareUtils::loadLevelLogo(find<Sprite>("sjryimg"), level);
    WarfareUtils::createTitle(level, find("title_pos"), kTitleScale);
    if (const auto& times = season().seasonTimeInfo) {
      setText("stime", Utils::formatTime(kSeasonDate, times->StartTime));
      setText("etime", Utils::formatTime(kSeasonDate, times->EndTime));
    }
  }

  static const WarfareData& season() { return GDataCenter->getWarfareData(); }

  // Does nothing before the first card, which brings the cost of a new name. The editor is built
  // on the first use and kept for later ones.
  void edit() {
    if (!baseData_) return;
    if (!editor_) editor_.emplace(find("setusermsg"), gender_, [this](const ProfileChange& change) { save(change); });
    editor_->open(baseData_->iChangeNameCost);
  }

  // The editor has already written the choice into gender_, so it is stored and shown here before
  // the server has answered.
  void save(const ProfileChange& change) {
    GlobalUserItem->cbGender = gender_;
    GDataCenter->getPlayerData().reqSavePlayerInfo(change);
    showGender(gender_);
  }

  // A refused change puts back the gender of the last card.
  void onSaved(const pb::CMDMBSetUserInfoReply_3_655& reply) {
    if (reply.bsuccess()) return showFlyTips("信息修改成功");
    if (baseData_) showGender(baseData_->UserInfo.iSex);
  }

  // Must stay ahead of binding_: members are initialized in the order of their declaration, and
  // the initializer of binding_ calls isOwnCard, which reads this.
  const std::uint32_t baseuserid_;
  const int tabs_ = GlobalUserItem->dwGameID == GameKindID::DDZ ? kDoudizhuPage : kMatchPage;
  int gender_ = GlobalUserItem->cbGender;
  std::optional<PlayerProfile> baseData_;
  profile::BindingRow binding_;
  GameButtons personalGames_{find("node1"), kPersonalGames, [this] { showStatistics(); }};
  GameButtons matchGames_{find("node2"), kMatchGames, [this] { showMatches(); }};
  std::optional<profile::ProfileEditor> editor_;
};

const RegisterView<MyheadView> registration(routes::MyheadView);

}  // namespace
}  // namespace parlour
