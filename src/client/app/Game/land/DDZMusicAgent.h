/*
 * Polls ten times a second between start and stop, and asks for the normal music whenever nothing
 * plays.
 */
#pragma once

#include "client/app/Game/land/ddzaudio.h"
#include "client/app/help/AudioUtils.h"
#include "engine/Stage.h"

namespace parlour::land {

// Asks for the table's music whenever none is playing.
class DDZMusicAgent : public Owner {
 public:
  void start() {
    // Runs even when polling already, so the next tick begins the normal music afresh.
    AudioUtils->stopMusic();
    if (bgmSchedule.active()) return;
    bgmSchedule = stage().scheduler().every(this, 0.1, [] {
      if (!AudioUtils->isMusicPlaying()) ddzaudio::playNormalBGM();
    });
  }

  void stop() {
    if (!bgmSchedule.active()) return;
    bgmSchedule.cancel();
    AudioUtils->stopMusic();
  }

 private:
  Timer bgmSchedule;
};

}  // namespace parlour::land
