/*
 * Wires the three game buttons and their update buttons, and draws download progress over the game
 * pictures. A tap on an update button resumes or pauses a queue through HotUpdateManager, and
 * running_ remembers which one. Progress comes back through the dispatcher: onProgress sweeps the
 * queue's dial until the written and total amounts are equal, and then finish restores the button
 * and preloads the game's sheets.
 */
#include "client/app/Lobby/MainLobby/GameShelf.h"

#include "client/app/help/Sheets.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

constexpr double kSweepSeconds = 1.0 / 12;
constexpr Color kWaitingTint{110, 110, 110};

struct Game {
  UpdateQueue queue;
  GameKindID kind;
  std::string_view name;  // ends the names of its buttons and its picture
};

// In the order of the queues.
constexpr Game kGames[] = {{UpdateQueue::Fishing, GameKindID::FISH, "Fish"},
                           {UpdateQueue::Doudizhu, GameKindID::DDZ, "DDZ"},
                           {UpdateQueue::Mahjong, GameKindID::MJ, "MJ"}};

// Needs the queues to be numbered from 1 in the order of the table: number 2 reads kGames[1].
const Game& gameOf(UpdateQueue queue) { return kGames[toInt(queue) - 1]; }

}  // namespace

GameShelf::GameShelf(Node* panel) : panel_(panel) {
  for (const Game& game : kGames) {
    Widget* button = gameButton(game.queue);
    for (const char* mark : {"Image_Banner", "Image_Buddle"}) button->child(mark)->setVisible(false);
    onPress(
        button, Sound::Replace, [&game] { switchUI(routes::GameLobbyLayer, {game.kind}); }, Press::Shrink);
    updateButton(game.queue)->setVisible(false);
    updateButton(game.queue)->onTap([this, &game] { onUpdateTap(game.queue); });
  }
  GDispatcher->subscribe(UpdateProgess, this, &GameShelf::onProgress);
}

Widget* GameShelf::gameButton(UpdateQueue queue) const {
  return panel_->child<Widget>(fmt::format("Button_{}", gameOf(queue).name));
}

Sprite* GameShelf::updateButton(UpdateQueue queue) const {
  return panel_->child<Sprite>(fmt::format("Button_Update{}", gameOf(queue).name));
}

void GameShelf::onUpdateTap(UpdateQueue queue) {
  // An empty running_ equals no queue, so the first tap resumes. A tap on another queue moves
  // running_ there without a pause call.
  if (running_ == queue) {
    running_.reset();
    HotUpdateManager->PauseDownLoad();
  } else {
    running_ = queue;
    HotUpdateManager->ResumeDownLoad(queue);
  }
  // All three are redrawn, because a switch must also reset the button of the queue that ran
  // before.
  for (const Game& game : kGames) {
    updateButton(game.queue)
        ->setImage(running_ == game.queue ? "lobby/MainLobby/Button_More_Up.png"
                                          : "lobby/MainLobby/Button_More_Down.png");
  }
}

void GameShelf::onProgress(const UpdateProgress& progress) {
  // Equal amounts mean done, 0 of 0 included, so such a report makes no dial.
  if (progress.written == progress.total) return finish(progress.queue);
  RadialProgress& dial = dialOf(progress.queue);
  // A report may come before the last sweep has ended. The new one starts from the percentage
  // reached by then: at 30 of 120 it runs on to 25.
  dial.stopAllActions();
  dial.runAction(
      dial.sweep(kSweepSeconds, dial.percent(), static_cast<float>(100 * divideOr(progress.written, progress.total))));
}

RadialProgress& GameShelf::dialOf(UpdateQueue queue) {
  Handle<RadialProgress>& dial = progressTimer_[queue];
  if (!dial) {
    Widget* button = gameButton(queue);
    button->setColor(kWaitingTint);  // the dial is the same picture, at full brightness
    dial = button->add<RadialProgress>(fmt::format("lobby/MainLobby/Button_{}.png", gameOf(queue).name));
    dial->setName("progressTimer");
    dial->setPosition(button->size().center());
  }
  return *dial;
}

void GameShelf::finish(UpdateQueue queue) {
  // A queue may finish without ever having had a dial; the lookup then yields an empty handle,
  // which is skipped.
  if (const auto dial = progressTimer_[queue]) dial->removeFromParent();
  gameButton(queue)->setColor(kWhite);
  gameButton(queue)->setEnabled(true);
  updateButton(queue)->setVisible(false);

  // Must precede the preload, so that the sheets are looked up with the updated resources already
  // preferred.
  preferUpdatedResources();
  auto sheets = sheetsOf(gameOf(queue).kind);
  sheets.emplace_back("res/common/prop/common_prop");
  preloadSheets(sheets, this);
}

}  // namespace parlour
