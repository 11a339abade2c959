/*
 * Pictures the fishing table through Angler: arrival, shooting, skills and help, then the later
 * scenes as seen from another chair. Chances and durations are set before sitting down.
 */
#include "standin/games/fishing/Fishing.h"
#include "client/routes/TableScenes.h"
#include "gallery/Scene.h"
#include "support/Angler.h"

namespace parlour::test {

GALLERY(Fishing) {
  Angler angler(*this);
  standin.area<standin::Fishing>().catchChance = 0.4f;
  angler.sitDown();
  player.wait(1);
  shot(routes::Fish2dGameScene, "arrival");

  player.wait(12);
  // The finger stays down for 2.2 seconds and through the picture, so shooting is still going on
  // in it.
  player.press({620, 420});
  player.wait(2.2);
  shot(routes::Fish2dGameScene);
  player.release();

  // Placed under a known number, so that the catch reported below can name it.
  angler.putFish(9001, 20, {500, 380});
  angler.putFish(9002, 52, {950, 430}, 3);
  player.tap("Button_Open");
  player.tap("Button_bingdong");
  player.tap("Button_suo");
  angler.reportCatch(2, 9001, 4000, false);
  player.wait(1);
  shot(routes::Fish2dGameScene, "skills");

  player.tap("Button_help");
  player.wait(8);
  shot(routes::Fish2dGameScene, "help");
}

GALLERY(FishingFromAnUpperChair) {
  Angler angler(*this);
  // With 16 seconds a scene, 20 seconds after sitting down fall in the second, and about 34,
  // counting the wait in shot, in the third.
  standin.area<standin::Fishing>().secondsPerScene = 16;
  angler.sitDown(0);
  player.wait(20);
  shot(routes::Fish2dGameScene, "wave");
  player.wait(13);
  shot(routes::Fish2dGameScene, "ring");
}

}  // namespace parlour::test
