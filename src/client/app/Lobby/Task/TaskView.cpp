#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/SideTab.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/Task/GiftExchange.h"
#include "client/app/Lobby/Task/TaskItem.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr double kSecondsBetweenTabs = 0.1;

enum Tab { kDailyTasks = 1, kGiftCodes };

SideTab::Painter labelsOf(Tab tab) {
  const auto frames = [](const char* normal, const char* selected) {
    return SideTab::frames(fmt::format("lobby/Task/{}.png", normal), fmt::format("lobby/Task/{}.png", selected));
  };
  if (wearsDDZ()) return tab == kDailyTasks ? frames("ddz_mr2", "ddz_mr1") : frames("ddz_mz2", "ddz_mz1");
  return tab == kDailyTasks ? frames("word_meirirenwu_1", "word_meirirenwu_2")
                            : frames("word_libaoduihuan_1", "word_libaoduihuan_2");
}

// The daily tasks of the game that the player is in and, while the server offers it, a tab for gift codes.
class TaskView : public LobbyBase {
 public:
  TaskView() : LobbyBase(themedLayout("lobby/Task/TaskView")) {
    closeOnTap("Button_back");
    after(0, [this] { createTab(kDailyTasks); });
    after(kSecondsBetweenTabs, [this] {
      giftCodeTab_ = createTab(kGiftCodes);
      initData();
    });
  }

  void onEnter() override { show(); }

 private:
  SideTab* createTab(Tab number) {
    Node* face = find(fmt::format("Image_tab_{}", int{number}));
    Node* holder = face->parent();
    SideTab* tab = holder->add<SideTab>(face->detach(), labelsOf(number));
    tab->join(group_, Sound::Click, [this, number] { showPanel(number); });
    return tab;
  }

  void showPanel(Tab tab) {
    table_->setVisible(!showCDKey_ || tab == kDailyTasks);
    giftExchange_.setVisible(!table_->visible());
  }

  void initData() {
    refreshCDKey();
    GDispatcher->subscribe(E_LOBBY_TASK_INFO_CHANGED, this, &TaskView::onTaskInfoChanged);
    GDispatcher->subscribe(E_LOBBY_TASK_CDKEY_CHANGED, this, &TaskView::refreshCDKey);
    tasks_.reqTaskInfo();
  }

  void refreshCDKey() {
    showCDKey_ = tasks_.cdkeyData.show;
    giftCodeTab_->setVisible(showCDKey_);
    if (showCDKey_) giftExchange_.setData(tasks_.cdkeyData);
  }

  // A status without a definition has nothing to show, and gets no row.
  void onTaskInfoChanged() {
    rows_.clear();
    for (const TaskInfo& status : tasks_.getTaskInfoBy(GlobalUserItem->dwGameID)) {
      if (const TaskParam* param = tasks_.getTaskParam(status.wTaskID)) rows_.push_back({status, *param});
    }
    table_->reload();
  }

  void fillCell(Node& cell, int index) { rowOf<TaskItem>(cell, *model_).setData(valueAt(rows_, index), index + 1); }

  TaskData& tasks_ = GDataCenter->getTaskData();
  std::vector<TaskRow> rows_;
  const Node* model_ = find("TaskItem/item");
  TableView* table_ =
      addTable(find("Panel_content"), {model_->size(), [this] { return static_cast<int>(rows_.size()); },
                                       [this](Node& cell, int index) { fillCell(cell, index); }});
  GiftExchange giftExchange_{find("GiftExchangeNode")};
  ToggleGroup group_;
  SideTab* giftCodeTab_ = nullptr;
  bool showCDKey_ = false;
};

const RegisterView<TaskView> registration(routes::TaskView);

}  // namespace
}  // namespace parlour::activities
