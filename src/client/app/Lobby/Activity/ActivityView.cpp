/*
 * Builds a tab for each listed activity and shows the poster of the chosen one, with its buttons.
 * The constructor asks for the list, and either of two events leads to refreshView, which adds the
 * tabs one after another. Choosing a tab calls showPoster, which starts loading the picture and
 * then the buttons; a tap on a button goes through follow to the table of links. The timer
 * pictureWait_ ties these steps together, as it bounds how long the loading indicator stays up.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/SideTab.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/HttpManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "engine/Log.h"

namespace parlour::activities {
namespace {

constexpr double kSecondsBetweenTabs = 0.1;
constexpr double kLongestPictureWait = 2;

struct Link {
  std::string_view number;
  void (*open)();
};

// Numbers are compared as text, so "01" finds nothing. A number that is not in the table is logged
// and opens no view.
constexpr Link kLinks[] = {
    {"1", [] { openUIByTap(routes::RechargeView); }},
    {"2", [] { openUIByTap(routes::FirstRechargeView); }},
    {"3", [] { openUIByTap(routes::SigninView); }},
    {"4", [] { openUIByTap(routes::BindingView); }},
    {"5", [] { openUIByTap(routes::ActivityBattleView); }},
    {"6", [] { openUIByTap(routes::MatchView); }},
    {"7", [] { openUIByTap(routes::CreateRoomView, {GlobalUserItem->dwGameID}); }},
    {"8", [] { openUIByTap(routes::JoinRoomView); }},
    {"9", [] { openUIByTap(routes::ShareView); }},
    {"10", [] { openUIByTap(routes::ShareView); }},
    {"11", [] { openUIByTap(routes::ActivityLotteryView); }},
};

void follow(const std::string& number) {
  const Link* link = std::ranges::find(kLinks, number, &Link::number);
  if (link == std::end(kLinks)) return logWarning("An activity has the unknown link \"{}\"", loggable(number));
  link->open();
}

// "120, 40"
Vec2 placeOf(const Json& button) {
  // Trimming drops the blank after the comma, so that "120, 40" gives {120, 40}. A figure too
  // large for an int ends at the limit instead of overflowing.
  const auto parts = strings::split(button["loc_xy"].text(), ",");
  const auto number = [&](int index) {
    return saturatedCast<int>(Json(strings::trim(valueAt(parts, index))).number());
  };
  return {number(0), number(1)};
}

// The activity centre: a tab for each activity that the operators have set up, showing a poster from the web with
// buttons on it that lead to other views.
class ActivityView : public LobbyBase {
 public:
  ActivityView() : LobbyBase("lobby/Activity/ActivityBaseView.layout") {
    closeOnTap("Button_close");
    activities_.reqActivityShowList();
    GDispatcher->subscribe(E_ACTIVITY_LIST_CHANGED, this, &ActivityView::refreshView);
    GDispatcher->subscribe(E_ACTIVITY_BUTTON_SHOW, this, &ActivityView::refreshView);
  }

  void onEnter() override { show(); }
  void onExit() override { stopWaiting(); }

 private:
  void refreshView() {
    stopAllActions();  // the tabs that an earlier list has yet to add
    tabs_->removeAllItems();
    group_.emplace();
    for (int index = 0; const Json& entry : activities_.activityShowList) {
      // The delay follows the position in the whole list: if entry 1 is hidden, entries 0 and 2
      // still come at 0 and 0.2 seconds. The action keeps its own copy of the entry, not a
      // reference into the list.
      if (isShown(entry)) after(kSecondsBetweenTabs * index, [this, entry] { createTab(entry); });
      ++index;
    }
    tabs_->scrollToStart();
  }

  bool isShown(const Json& entry) const {
    const auto flag = activities_.buttonShow.find(static_cast<ActivityType>(entry["type_identify"].int32()));
    // A type without a flag is shown; only a flag that is false hides it.
    return flag == activities_.buttonShow.end() || flag->second;
  }

  void createTab(const Json& entry) {
    SideTab* tab = tabs_->pushItem(std::make_unique<SideTab>([entry](Sprite& label, bool selected) {
      LobbyUtils::loadIcon(&label, entry[selected ? "hot_img" : "default_img"].text());
    }));
    tab->setName("tab_" + entry["type_identify"].text());
    tab->join(*group_, Sound::Click, [this, entry] { showPoster(entry); });
  }

  void showPoster(const Json& entry) {
    pictureWait_.cancel();
    Loading::show();
    // The timer repeats, but stopWaiting cancels it on its first tick. It must run before loadIcon
    // is called, because stopWaiting hides the indicator only while the timer is active.
    pictureWait_ = every(kLongestPictureWait, [this] { stopWaiting(); });

    poster_->removeAllChildren();  // and with them the downloads for the tab before
    poster_->setVisible(false);
    poster_->setImage("");
    LobbyUtils::loadIcon(poster_, entry["img"].text(), poster_->size(), [this] { stopWaiting(); });
    createImgButtons(entry["button_info"]);
  }

  void stopWaiting() {
    // An active timer means that this view still has the indicator up, so a late picture or a
    // second call changes nothing.
    if (pictureWait_.active()) Loading::hide();
    pictureWait_.cancel();
  }

  void createImgButtons(const Json& buttons) {
    Node* holder = poster_->add();
    for (const Json& info : buttons.items()) {
      HttpManager->downloadImage(info["button_img"].text(), holder, [this, holder, info](const std::string& file) {
        const std::string link = info["link_url"].text();
        const Vec2 place = placeOf(info);
        Button* button = holder->add<Button>(file);
        button->setName("link_" + link);
        button->setAnchor({0, 1});
        // The place is measured from the poster's top left corner, while y grows upwards here.
        // With a poster 500 high, "120, 40" puts the button's top left corner at (120, 460).
        button->setPosition({place.x, poster_->height() - place.y});
        parlour::onTap(button, Sound::Click, [link] { follow(link); });
      });
    }
  }

  ActivityData& activities_ = GDataCenter->getActivityData();
  Sprite* poster_ = find<Sprite>("Image_content");
  ListView* tabs_ = find<ListView>("ListView");
  std::optional<ToggleGroup> group_;
  Timer pictureWait_;
};

const RegisterView<ActivityView> registration(routes::ActivityView);

}  // namespace
}  // namespace parlour::activities
