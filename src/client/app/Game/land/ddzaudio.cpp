/*
 * Builds the names of the sound files from plays, bids and phrase numbers and hands them to
 * AudioUtils. announcePlay gets its name from voiceOf, where an empty name means silence. The
 * count of toppings belongs to the caller, who must set it back to 0 for a new trick.
 */
#include "client/app/Game/land/ddzaudio.h"

#include <fmt/core.h>

#include "client/app/help/AudioUtils.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"
#include "engine/Random.h"

namespace parlour::land::ddzaudio {
namespace {

// Must match the number of phrases in DDZGameScene::chatMsg.
constexpr int kChatPhrases = 11;
constexpr int kToppingVoices = 3;

void playTrack(std::string_view name) {
  AudioUtils->playMusic(fmt::format("game/land/sound/ddz_MusicEx_{}.mp3", name));
}

void playVoiceSound(std::string_view name) {
  AudioUtils->playEffect(
      fmt::format("game/land/sound/ddz_{}_{}.mp3", GlobalUserItem->bVoiceManOrWoman ? 'B' : 'G', name));
}

// The same all through one second.
int variantUpTo(int last) { return Random(GHost->clock.seconds()).between(0, last); }

std::string nameOrTopping(std::string name, int& toppings) {
  // The first such play of a trick says its own name. Those after it say dani1, dani2 and dani3,
  // and from then on dani3 again, though the count goes on rising.
  const int before = toppings++;
  return before == 0 ? name : fmt::format("dani{}", std::min(before, kToppingVoices));
}

std::string voiceOf(const Cards& play, int& toppings) {
  // The rank comes from the first card, so an empty play must be kept away from front().
  const int rank = play.empty() ? 0 : GetDDZCardValue(play.front()) - 1;
  switch (GetCardType(play)) {
    case CT_MISSILE_CARD: return "wangzha";
    case CT_BOMB_CARD: return "zhadan";
    case CT_SINGLE: return std::to_string(rank);
    // A pair that begins with a joker has no voice of its own and stays silent.
    case CT_DOUBLE: return isJoker(play.front()) ? "" : fmt::format("dui_{}", rank);
    case CT_THREE: return isJoker(play.front()) ? "" : fmt::format("tuple_{}", rank);
    case CT_SINGLE_LINE: return nameOrTopping(fmt::format("shunzi_{}", variantUpTo(2)), toppings);
    case CT_DOUBLE_LINE: return nameOrTopping("liandui", toppings);
    // More than four cards means more than one three, an aeroplane, which has its own voice and
    // leaves the count of toppings as it was.
    case CT_THREE_TAKE_ONE: return play.size() > 4 ? "feiji" : nameOrTopping("sandaiyi", toppings);
    case CT_THREE_TAKE_TWO: return play.size() > 5 ? "feiji" : "sandaidui";
    case CT_FOUR_TAKE_ONE: return "sidaier";
    case CT_FOUR_TAKE_TWO: return "sidailiangdui";
    default: return "";
  }
}

}  // namespace

void playNormalBGM() { playTrack("Normalbgm"); }
void playNormal2BGM() { playTrack("Normal2bgm"); }
void playWinBGM() { playTrack("Win"); }
void playLoseBGM() { playTrack("Lose"); }

void playDispatchCards() { AudioUtils->playEffect("game/land/sound/ddz_Special_Dispatch.mp3"); }
void playCardOut() { AudioUtils->playEffect("game/land/sound/ddz_Special_give.mp3"); }

void palyCallScore(int points) {
  if (points >= 1 && points <= 3) playVoiceSound(fmt::format("callscore_{}", points));
}

void playAlert(int cardsLeft) {
  // Only the last two cards are announced; a seat with 3 left, or with none, is passed over.
  if (cardsLeft == 1 || cardsLeft == 2) playVoiceSound(fmt::format("baojing{}", cardsLeft));
}

void playChatSound(int phraseIndex) {
  if (phraseIndex >= 0 && phraseIndex < kChatPhrases) playVoiceSound(fmt::format("Chat_{}", phraseIndex));
}

void playPassCall() { playVoiceSound("NoOrder"); }
void playPassCard() { playVoiceSound(fmt::format("buyao{}", variantUpTo(4))); }

void announcePlay(const Cards& play, int& toppings) {
  if (const std::string voice = voiceOf(play, toppings); !voice.empty()) playVoiceSound(voice);
}

}  // namespace parlour::land::ddzaudio
