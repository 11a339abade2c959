/*
 * Checks what the user record keeps over a reconnection, a restart and the end of a day. Logon
 * messages are loaded directly, settings go through the host's store and are read again when the
 * client restarts, and the clock is moved by hand. The sound settings are judged by what reaches
 * the recording audio: volumes, music started and sounds played.
 */
#include "client/app/help/AudioUtils.h"
#include "client/extend/functions.h"
#include "client/model/UserMarks.h"
#include "client/packages/mvc/mvc.h"
#include "proto/Login.pb.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using User = Journey;

TEST_F(User, KeepsTheGameKindAndOlderMatchEntriesOverAReconnection) {
  launch();
  pb::LogonSucess_100_100 logon;
  logon.add_wmatchlimittime(3);
  logon.add_wmatchlimittime(2);
  GlobalUserItem->onLoadData(logon, false);
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::MJ);
  EXPECT_EQ(GlobalUserItem->dwLockKindID, GameKindID::MJ);

  GlobalUserItem->dwGameID = GameKindID::DDZ;
  logon.clear_wmatchlimittime();
  logon.add_wmatchlimittime(0);
  // The flag marks a reconnection: the game kind chosen meanwhile stays, but dwLockKindID is set
  // anew.
  GlobalUserItem->onLoadData(logon, true);
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::DDZ);
  EXPECT_EQ(GlobalUserItem->dwLockKindID, GameKindID::MAIN);
  // Entries are keyed by position from 1. The shorter list overwrites the first, 3 becoming 0, and
  // leaves the second at 2.
  EXPECT_THAT(GlobalUserItem->wMatchLimitTime, ElementsAre(Pair(1, 0), Pair(2, 2)));
}

TEST_F(User, FindsTheSoundSettingsKeptAfterARestart) {
  launch();
  GlobalUserItem->setVoiceManOrWoman(false);
  GlobalUserItem->setSoundVolume(150);
  GlobalUserItem->setMusicVolume(60);
  GlobalUserItem->setMusicAble(false);
  GlobalUserItem->saveSettings();
  restart();

  RecordingAudio& audio = host().audio;
  EXPECT_EQ(audio.musicVolume, 0);
  // The volume of 150 was limited to 100, which is 1 on the audio's scale.
  EXPECT_EQ(audio.effectsVolume, 1);
  AudioUtils->playMusic(kLobbyMusic);
  GlobalUserItem->setMusicAble(true);
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.6f);
  // Music asked for while it was off is not started by switching it on; it has to be asked for
  // again. Asking twice then starts it once.
  EXPECT_THAT(audio.musicStarted, ElementsAre());
  AudioUtils->playMusic(kLobbyMusic);
  AudioUtils->playMusic(kLobbyMusic);
  EXPECT_THAT(audio.musicStarted, ElementsAre(kLobbyMusic));

  audio.exists = nullptr;
  for (const GameKindID kind : {GameKindID::MJ, GameKindID::JXMJ}) {
    GlobalUserItem->dwGameID = kind;
    AudioUtils->playVoice("sound/BHu.mp3");
    AudioUtils->playVoice("sound/pt_BHu.mp3");
  }
  GlobalUserItem->setSoundVolume(-5);
  EXPECT_FALSE(AudioUtils->playLuckyLottery());
  // Which voice is exchanged depends on the game: MJ turns BHu into GHu and leaves pt_BHu, JXMJ
  // does the reverse. The lottery sound is absent because a volume of -5 counts as silence.
  EXPECT_THAT(audio.played, ElementsAre("sound/GHu.mp3", "sound/pt_BHu.mp3", "sound/BHu.mp3", "sound/pt_GHu.mp3"));
}

TEST_F(User, TakesSettingsThatCannotBeReadAsTheirDefaults) {
  launch();
  for (const auto& [key, value] : {std::pair("musicable", "maybe"), {"musicvalue", "40"}, {"soundvalue", "loud"}}) {
    // Written straight into the store, past the setters, and read by the restart below.
    host().store.setString(key, value);
  }
  restart();
  EXPECT_TRUE(GlobalUserItem->bMusicAble);
  EXPECT_EQ(GlobalUserItem->nSound, 100);
  EXPECT_FLOAT_EQ(host().audio.musicVolume, 0.4f);
  // The two unreadable values are logged and replaced by defaults, while the valid 40 is used
  // without a word.
  EXPECT_TRUE(logged("musicable") && logged("soundvalue"));
  EXPECT_FALSE(logged("musicvalue"));
}

TEST_F(User, HasDaysThatEndAtLocalMidnight) {
  using namespace std::chrono_literals;
  launch();
  UserMarks::setTodayFirstAction(UserMarks::Daily::Share);
  host().clock.advance(11h);
  // One hour is left after eleven, so the clock starts at noon.
  EXPECT_EQ(Utils::formatTime("%T", GetReaminSecondsTo24()), "01:00:00");
  EXPECT_FALSE(UserMarks::todayCheck(UserMarks::Daily::Share));
  host().clock.advance(1h + 1s);
  EXPECT_EQ(Utils::formatTime("%T", GetReaminSecondsTo24()), "23:59:59");
  // True means the action is still open today: the mark made before midnight no longer counts one
  // second after it.
  EXPECT_TRUE(UserMarks::todayCheck(UserMarks::Daily::Share));
}

}  // namespace
}  // namespace parlour::test
