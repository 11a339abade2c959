#include <filesystem>
#include <regex>

#include "client/app/Game/fish2d/Effects.h"
#include "client/app/Game/fish2d/rules/Fish2dTools.h"
#include "client/app/Game/land/DDZPoker.h"
#include "client/app/Game/land/rules/DDZGameLogic.h"
#include "client/app/Game/mj/rules/Tile.h"
#include "client/app/help/TextUtils.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

// The families of pictures and sounds whose names the code makes from numbers, which a game may reach only rarely.
using Families = Journey;

TEST_F(Families, EveryCardAndTileHasItsFace) {
  launch();
  Resources& resources = stage().resources();
  for (const land::PokerCard card : land::fullDeck()) EXPECT_TRUE(resources.hasFrame(land::getCardSpriteName(card)));
  EXPECT_TRUE(resources.hasFrame(land::getCardSpriteName(0)));
  for (mj::TileValue tile = 1; tile <= mj::kAnyTile; ++tile) {
    if (mj::isTile(tile) || tile == mj::kAnyTile) {
      EXPECT_TRUE(resources.hasFrame(mj::faceImage(tile))) << tile;
    }
  }
}

TEST_F(Families, EveryFishSwimsAndDiesAndTheSmallerAndSpecialOnesShine) {
  constexpr int kFirstWithoutLight = 17;
  launch();
  fish::loadFishingResources();
  for (int type = 0; type < fish::MAX_BIRD_TYPE; ++type) {
    EXPECT_TRUE(fish::findFishAnimation(type)) << type;
    EXPECT_TRUE(fish::findFishDeadAnimation(type)) << type;
    if (type < kFirstWithoutLight) {
      EXPECT_TRUE(fish::findFishEffect(type)) << type;
    }
  }
  for (int type = fish::BIRD_TYPE_CHAIN; type <= fish::BIRD_TYPE_FIVE; ++type) {
    if (fish::isSpecialBird(type)) {
      EXPECT_TRUE(fish::findFishEffect(type)) << type;
    }
  }
}

// Nothing shows them yet, but each picture that a chat line may ask for is a frame of one sheet: the emoji of every
// character that has one (they all lie in the first two planes), and the still faces.
TEST_F(Families, EveryEmojiAndStillFaceOfAChatLineIsAFrame) {
  launch();
  Resources& resources = stage().resources();
  ASSERT_TRUE(resources.loadSheet("game/chat/emoji"));
  int emoji = 0;
  for (char32_t code = 0; code <= 0x1FFFF; ++code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (const auto name = surrogate ? std::nullopt : Utils::checkEmoji(encodeUtf8(std::u32string(1, code)))) {
      ++emoji;
      EXPECT_TRUE(resources.hasFrame(*name)) << *name;
    }
  }
  EXPECT_GT(emoji, 90);
  int faces = 0;
  for (int face = 0; face < 100; ++face) {
    if (const auto name = Utils::getFace("/0Xface_" + std::to_string(face))) {
      ++faces;
      EXPECT_TRUE(resources.hasFrame(*name)) << *name;
    }
  }
  EXPECT_EQ(faces, 24);
}

// The female voice is the male file with G for B, so each line that one voice speaks the other speaks too.
TEST_F(Families, EveryVoiceLineIsSpokenByBothVoices) {
  launch();
  const std::pair<const char*, std::regex> kVoices[] = {
      {"game/mj/sound/BPeng.mp3", std::regex("(pt_)?([BG])([0-9A-Z].*)")},
      {"game/land/sound/ddz_B_NoOrder.mp3", std::regex("(ddz_)([BG])(_.*)")}};
  for (const auto& [known, voiced] : kVoices) {
    const auto file = stage().resources().locate(known);
    ASSERT_TRUE(file) << known;
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file->parent_path())) {
      const std::string name = entry.path().filename().string();
      std::smatch parts;
      if (!std::regex_match(name, parts, voiced)) continue;
      ++lines;
      const std::string twin = parts.str(1) + (parts.str(2) == "B" ? "G" : "B") + parts.str(3);
      EXPECT_TRUE(std::filesystem::is_regular_file(file->parent_path() / twin)) << name << " has no twin " << twin;
    }
    EXPECT_GT(lines, 20) << known;
  }
}

}  // namespace
}  // namespace parlour::test
