#pragma once

// The music, effects and voices of Dou Di Zhu. Voices follow the player's choice of a male or a female set.

#include "client/app/Game/land/rules/DDZGameLogic.h"

namespace parlour::land::ddzaudio {

void playNormalBGM();
// For a seat that is down to its last two cards.
void playNormal2BGM();
void playWinBGM();
void playLoseBGM();

void playDispatchCards();
void playCardOut();

// These three are silent for a number that has no voice.
void palyCallScore(int points);
void playAlert(int cardsLeft);
void playChatSound(int phraseIndex);
void playPassCall();
void playPassCard();

// Names a sorted play. Within one trick, lines and three-with-ones after the first only say that they top it;
// `toppings` counts them.
void announcePlay(const Cards& play, int& toppings);

}  // namespace parlour::land::ddzaudio
