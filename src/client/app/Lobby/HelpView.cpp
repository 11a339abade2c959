/*
 * Shows rule texts in a popup with one tab per variant and, for mahjong, one per topic. A tap
 * passes the chosen variant and topic to showContent, which stores both, restyles the tabs and
 * leaves one list visible. The glossary's text is loaded when a variant is first shown, whichever
 * topic is open.
 */
#include "client/app/Common/TitledText.h"
#include "client/app/Lobby/Hall/TabLook.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

using hall::TabLook;

constexpr int kVariants = 3;

constexpr TabLook kMahjongLabels[kVariants] = {
    {"lobby/Help/yeqianwenzi_xuezhan1.png", "lobby/Help/yeqianwenzi_xuezhan2.png"},
    {"lobby/createroom/yeqianwenzi_xueliu.png", "lobby/createroom/yeqianwenzi_xueliu2.png"},
    {"lobby/createroom/yeqianwenzi_jiangxi.png", "lobby/createroom/yeqianwenzi_jiangxi2.png"}};
constexpr TabLook kDoudizhuLabels[kVariants] = {
    {"lobby/Help/ddz_jdddz_1.png", "lobby/Help/ddz_jdddz_2.png"},
    {"lobby/createroom/ddz_hlddz_1.png", "lobby/createroom/ddz_hlddz_2.png"},
    {"lobby/createroom/ddz_lzddz_1.png", "lobby/createroom/ddz_lzddz_2.png"}};

struct Topic {
  std::string_view tab;
  TabLook look;
  std::string_view list;  // followed by the variant's number
};

// Only the glossary is read from a file; the layout holds the other two. Dou Di Zhu has the glossary alone.
constexpr Topic kTopics[] = {
    {"Image_name", {"lobby/Help/anniu_mingcijieshi1.png", "lobby/Help/anniu_mingcijieshi2.png"}, "ListView_name"},
    {"Image_fanshu",
     {"lobby/Help/anniu_fanshujieshao1.png", "lobby/Help/anniu_fanshujieshao2.png"},
     "ListView_fangshu"},
    {"Image_paixing",
     {"lobby/Help/anniu_hupaileixing1.png", "lobby/Help/anniu_hupaileixing2.png"},
     "ListView_paixing"}};
// A reference rather than a copy, because topics are told apart by address: a copy would match no
// entry of kTopics.
constexpr const Topic& kGlossary = kTopics[0];

bool isDoudizhu() { return GlobalUserItem->dwGameID == GameKindID::DDZ; }

// The rules of the entered game's three variants.
class HelpView : public PopboxBaseView {
 public:
  HelpView() : PopboxBaseView(isDoudizhu() ? "lobby/Help/HelpViewDDZ.layout" : "lobby/Help/HelpView.layout") {
    // The long lists take a moment to build, which must not be taken for a silent server.
    AllGameManager->heartTime = LoginNetManager->heartTime = Link::getCurTimestamp();
    closeOnTap("Button_back");
    for (int variant = 1; variant <= kVariants; ++variant) {
      Widget* tab = onTap(variantTab(variant), Sound::Click, [this, variant] { showContent(variant, *topic_); });
      // With _bLine set, the first variant's tab is the only one left visible.
      tab->setVisible(variant == 1 || !GConfig->_bLine);
    }
    if (!doudizhu_) {
      for (const Topic& topic : kTopics) {
        // The captured reference stays valid after the loop, since it refers to an element of a
        // static array.
        onTap(topic.tab, Sound::OpenPage, [this, &topic] { showContent(variant_, topic); });
      }
    }
    onTap("Panel_GaiLv", Sound::OpenWindow, [] { openUI(routes::ProbabilityInfoView); })->setVisible(GConfig->bQuick);
    showContent(1, kGlossary);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  static std::string variantTab(int variant) { return fmt::format("Image_blood{}", variant); }
  ListView* listOf(const Topic& topic, int variant) const {
    return find<ListView>(fmt::format("{}{}", topic.list, variant));
  }

  // Both choices must be stored before the lists are updated, because showListsOf compares against
  // them. A tap on one kind of tab keeps the other choice: from variant 2 of the glossary, a topic
  // tap leads to that topic's variant 2.
  void showContent(int variant, const Topic& topic) {
    variant_ = variant;
    topic_ = &topic;
    const auto& labels = doudizhu_ ? kDoudizhuLabels : kMahjongLabels;
    for (int each = 1; each <= kVariants; ++each) {
      dressTab(find<Sprite>(variantTab(each)), hall::kSideTab, labels[each - 1], each == variant);
    }
    if (doudizhu_) {
      showListsOf(kGlossary);
    } else {
      for (const Topic& each : kTopics) {
        each.look.apply(find<Sprite>(each.tab), &each == topic_);
        showListsOf(each);
      }
    }
    loadString(variant);
  }

  void showListsOf(const Topic& topic) {
    // Goes through all variants, so the list shown before is hidden in the same pass: with variant
    // 2 of the glossary chosen, ListView_name2 is shown while ListView_name1 and ListView_name3
    // are hidden.
    for (int variant = 1; variant <= kVariants; ++variant) {
      listOf(topic, variant)->setVisible(&topic == topic_ && variant == variant_);
    }
  }

  // Variant 2 reads helptxt2.txt, or helptxt2_quick.txt with bQuick set; Dou Di Zhu reads
  // helptxtDDZ2.txt in both cases.
  std::string fileOf(int variant) const {
    if (doudizhu_) return fmt::format("res/lobby/Help/helptxtDDZ{}.txt", variant);
    return fmt::format("res/lobby/Help/helptxt{}{}.txt", variant, GConfig->bQuick ? "_quick" : "");
  }

  void loadString(int variant) {
    ListView* list = listOf(kGlossary, variant);
    // A list that has items was filled on an earlier visit, and its file is not read again.
    if (list->itemCount() > 0) return;
    TitledText::fill(*list, fileOf(variant), *find("Text_title_1_0"), *find("Text_cnt_1_0"));
  }

  const bool doudizhu_ = isDoudizhu();
  int variant_ = 1;
  const Topic* topic_ = &kGlossary;
};

const RegisterView<HelpView> registration(routes::HelpView);

}  // namespace
}  // namespace parlour
