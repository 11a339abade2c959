/*
 * Lets the player choose a voice and switch effects and music, writing each change to the user
 * record at once and saving the record when the view exits. The game kind decides the layout and
 * the switch pictures. The exit button starts hidden, and the opener sets it up by calling
 * initOutButton on the finished view.
 */
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

// A switch has no steps in between: on sets this volume and off sets 0.
constexpr int kVolumeWhenOn = 80;

struct Skin {
  const char* layout;
  const char* switchOn;
  const char* switchOff;
};

// Returns one of two static entries, so a caller may keep the reference for as long as it likes.
const Skin& skin() {
  static constexpr Skin kMahjong{"lobby/Setting/SettingView.layout", "lobby/Setting/anniu_kai.png",
                                 "lobby/Setting/anniu_guan.png"};
  static constexpr Skin kDoudizhu{"lobby/Setting/SettingViewDDZ.layout", "lobby/Setting/ddz_kai.png",
                                  "lobby/Setting/ddz_guan.png"};
  return GlobalUserItem->dwGameID == GameKindID::DDZ ? kDoudizhu : kMahjong;
}

// One of the two things that can be heard, as the user record keeps it.
struct Channel {
  // Pointers to members of the user record, so that initSwitch handles effects and music with the
  // same code.
  bool UserRecord::*able;
  void (UserRecord::*setAble)(bool);
  void (UserRecord::*setVolume)(int);
};

constexpr Channel kEffects{&UserRecord::bSoundAble, &UserRecord::setSoundAble, &UserRecord::setSoundVolume};
constexpr Channel kMusic{&UserRecord::bMusicAble, &UserRecord::setMusicAble, &UserRecord::setMusicVolume};

// The choice of voice and the switches for effects and music, which act at once and are saved on closing. The opener
// may add a way out of wherever the player is.
class SettingView : public PopboxBaseView, public routes::SettingOps {
 public:
  SettingView() : PopboxBaseView(skin().layout) {
    closeOnTap("Button_back");
    exit_->setVisible(false);
    initVoiceBox("CheckBox_man", true);
    initVoiceBox("CheckBox_woman", false);
    chooseVoice(GlobalUserItem->bVoiceManOrWoman);
    initSwitch(find<Sprite>("Panel_Effect/Image_button"), kEffects);
    initSwitch(find<Sprite>("Panel_Music/Image_button"), kMusic);
  }

  void onEnter() override { elasticPop(find("main")); }
  void onExit() override { GlobalUserItem->saveSettings(); }

  void initOutButton(const std::string& label, std::function<void()> action) override {
    // Only a lobby offers the logout, so any mark of a table is left over.
    if (label == lobbyText("Text_Setting_Logout")) AllGameManager->bConnectMatch = AllGameManager->bPickup = false;
    // While either mark is set, the button only confirms and closes the view, and the label and
    // action are not used.
    if (AllGameManager->bConnectMatch || AllGameManager->bPickup) {
      dressExit("common/common/bg_anniudi_2.png", "common/common/word_queding.png");
      closeOnTap("Button_out", Sound::Click)->setVisible(true);
      return;
    }

    // An empty label hides the button. A label that matches neither text below shows it with the
    // picture it already has.
    exit_->setVisible(!label.empty());
    if (label == "返回大厅") dressExit("common/common/bg_anniudi_1.png", "common/common/Word_Return.png");
    if (label == "解散房间") dressExit("common/common/bg_anniudi_1.png", "lobby/Setting/Text_Dismiss.png");
    if (!action) return;
    onTap("Button_out", Sound::Click, [this, action = std::move(action)] {
      // The action runs while the view is still open. Closing comes last, because this handler
      // belongs to the view.
      action();
      close();
    });
  }

 private:
  void dressExit(std::string_view button, std::string_view label) {
    exit_->setImage(button);
    exit_->child<Sprite>("Image_Text")->setImage(label, Sizing::Natural);
  }

  void initVoiceBox(std::string_view name, bool male) {
    // The new state of the box is ignored: the chosen box is disabled, so a tap can only mean that
    // the other one is wanted.
    find<CheckBox>(name)->onChange([this, male](bool) {
      AudioUtils->playClick();
      chooseVoice(male);
    });
  }

  void chooseVoice(bool male) {
    for (const auto& [name, chosen] : {std::pair{"CheckBox_man", male}, {"CheckBox_woman", !male}}) {
      auto* box = find<CheckBox>(name);
      box->setSelected(chosen);
      // Disabling the chosen box keeps the player from clearing it, so exactly one stays selected.
      // With male true, the man's box is ticked and locked while the woman's is cleared and open
      // to taps.
      box->setEnabled(!chosen);
    }
    GlobalUserItem->setVoiceManOrWoman(male);
  }

  void initSwitch(Sprite* toggle, Channel channel) {
    // The tap handler keeps a copy of this after initSwitch has returned, so the toggle and
    // channel are captured by value. Only the static skin is held by reference.
    const auto refresh = [toggle, channel, &looks = skin()] {
      const bool on = (*GlobalUserItem).*channel.able;
      toggle->setImage(on ? looks.switchOn : looks.switchOff);
      std::invoke(channel.setVolume, *GlobalUserItem, on ? kVolumeWhenOn : 0);
    };
    toggle->onTap([channel, refresh] {
      // The flag is flipped in the user record first, since refresh reads it back from there for
      // the picture and the volume.
      std::invoke(channel.setAble, *GlobalUserItem, !((*GlobalUserItem).*channel.able));
      refresh();
    });
    // The first refresh sets the volume as well as the picture, so merely opening the view applies
    // 80 or 0 to each channel.
    refresh();
  }

  // Looked up once the base class has loaded the layout and before the constructor body uses it.
  Sprite* exit_ = find<Sprite>("Button_out");
};

const RegisterView<SettingView> registration(routes::SettingView);

}  // namespace
}  // namespace parlour
