/*
 * Compares three game manifests with the server's and fetches the files that differ. `CheckUpdate`
 * requests the manifests, and `onManifest` builds each game's list or, when the versions agree,
 * loads its sheets. Downloading begins with `ResumeDownLoad`, after which repeated `CheckDownload`
 * calls request the files and `onAsset` writes and counts them. The server's manifest waits under
 * a temporary name and replaces the current one only when the whole list is written, so an
 * interrupted update is still seen as outdated.
 */
#include "client/net/HotUpdateManager.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

#include "client/app/UIManager.h"
#include "client/app/help/Sheets.h"
#include "client/config.h"
#include "client/net/Dispatcher.h"
#include "client/net/HttpManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "host/Files.h"

namespace parlour {
namespace {

namespace fs = std::filesystem;

constexpr UpdateQueue kQueues[] = {UpdateQueue::Fishing, UpdateQueue::Doudizhu, UpdateQueue::Mahjong};
constexpr int kFilesPerReport = 5;

std::string manifestName(UpdateQueue queue) {
  switch (queue) {
    case UpdateQueue::Doudizhu: return "LandGameVersion";
    case UpdateQueue::Mahjong: return "MJGameVersion";
    default: return "Fish2dGameVersion";
  }
}

std::vector<std::string> gameSheets(UpdateQueue queue) {
  // Fishing and Dou Di Zhu use their sheet lists whole; only mahjong's needs trimming.
  if (queue != UpdateQueue::Mahjong)
    return sheetsOf(queue == UpdateQueue::Fishing ? GameKindID::FISH : GameKindID::DDZ);
  // Of the main lobby's sheets, which open mahjong's list, only the first belongs to the game.
  auto sheets = sheetsOf(GameKindID::MJ);
  // With four lobby sheets, indices 1 to 3 are erased, and index 0 and everything from 4 on stay.
  // This relies on mahjong's list opening with the lobby's and on that list not being empty.
  sheets.erase(sheets.begin() + 1, sheets.begin() + std::ssize(sheetsOf(GameKindID::MAIN)));
  return sheets;
}

fs::path gameFolder() { return fs::path(updatePath()) / "res/game"; }

// The manifest of what has been downloaded, and the server's while its files are being fetched.
fs::path currentManifest(UpdateQueue queue) { return gameFolder() / (manifestName(queue) + ".txt"); }

fs::path pendingManifest(UpdateQueue queue) { return gameFolder() / (manifestName(queue) + ".tmp"); }

std::string readLocalManifest(UpdateQueue queue) {
  // A downloaded manifest outranks the packaged one, as it describes newer files. Empty text means
  // that neither could be read.
  if (auto downloaded = host::readFile(currentManifest(queue))) return *downloaded;
  const std::string packaged = "res/lobby/" + manifestName(queue) + ".txt";
  return stage().resources().exists(packaged) ? stage().resources().read(packaged).value_or("") : "";
}

bool staysInFolder(const std::string& asset) {
  // The length is given because the literal holds a NUL, at which a plain `string_view` would stop
  // and lose that character.
  constexpr std::string_view kForbidden("\\:\0", 3);
  const fs::path path(asset);
  // The path is joined to the game folder and written to, so it must be relative and name a file.
  // Whole components are compared with "..": "a/../b" is refused, while "a..b/c" passes.
  return path.is_relative() && path.has_filename() && asset.find_first_of(kForbidden) == std::string::npos &&
         std::ranges::count(path, fs::path("..")) == 0;
}

std::vector<std::string> assetsToFetch(const Json& local, const Json& server) {
  std::vector<std::string> paths;
  for (const auto& [path, asset] : server["assets"].members()) {
    if (!staysInFolder(path)) {
      logWarning("An update names a file outside its folder: {}", loggable(path));
      continue;
    }
    // A missing entry reads as null, so a file that the local manifest does not know is fetched,
    // as is one whose `md5` differs.
    const Json& held = local["assets"][path];
    if (held.isNull() || held["md5"] != asset["md5"]) paths.push_back(path);
    if (std::error_code ignored; !fs::exists(gameFolder() / path, ignored)) paths.push_back(path);
  }
  return paths;
}

}  // namespace

void HotUpdate::init() {
  games_ = {};
  CheckUpdate();
}

void HotUpdate::CheckUpdate() {
  std::error_code ignored;
  fs::create_directories(gameFolder(), ignored);
  for (const UpdateQueue queue : kQueues) {
    HttpManager->sendGET(GConfig->UPDATE_ADDRESS + manifestName(queue) + ".txt", {}, this,
                         [this, queue](const std::string& text) { onManifest(queue, text); });
  }
}

void HotUpdate::onManifest(UpdateQueue queue, const std::string& text) {
  const Json server = Json::parse(text).value_or(Json());
  if (!server.isObject()) return logWarning("The server's {} is no manifest", manifestName(queue));
  // Saved before the comparison, so that `onAsset` has it to rename once the last file is written.
  host::writeFile(pendingManifest(queue), text);

  const std::string localText = readLocalManifest(queue);
  if (localText.empty()) {
    logWarning("The local {} is empty", manifestName(queue));
    return showFlyTips("下载发生错误");
  }
  const auto parsed = Json::parse(localText);
  // Then every asset is fetched again, which mends what a broken manifest may stand for.
  if (!parsed || !parsed->isObject()) logWarning("The local {} is no manifest", manifestName(queue));
  const Json local = parsed.value_or(Json());
  // Replacing the whole entry also sets both counters back to zero, so that they match the new
  // list.
  gameOf(queue) = {.updateList = assetsToFetch(local, server), .needUpdate = local["version"] != server["version"]};
  if (gameOf(queue).needUpdate) return;

  std::error_code ignored;
  fs::remove(pendingManifest(queue), ignored);
  for (std::string& sheet : gameSheets(queue)) stage().resources().loadSheetAsync(std::move(sheet), this);
}

void HotUpdate::ResumeDownLoad(UpdateQueue queue) {
  // Drained means that all requested files have been written, not that the list is complete. Until
  // then the queue only waits, and a later request replaces the one that was waiting.
  if (!curID_ || gameOf(*curID_).drained()) return start(queue);
  waitID_ = queue;
  showFlyTips("等待上个下载队列完成后开始新的下载");
}

void HotUpdate::start(UpdateQueue queue) {
  // `CheckDownload` dereferences `curID_` whenever `bUpdate_` is set, so the two are set together
  // here.
  curID_ = queue;
  waitID_.reset();
  bUpdate_ = true;
}

void HotUpdate::CheckDownload() {
  if (!bUpdate_) return;
  Game& game = gameOf(*curID_);
  if (std::max(game.curDownFiles, game.completeFileNum) >= game.totalDownFiles()) return;
  // Counted as requested before the reply arrives, so the next frame moves on to the next file.
  const std::string path = game.updateList[game.curDownFiles++];
  // The queue is captured by value, since `curID_` may name another game by the time the reply
  // comes.
  HttpManager->sendGET(GConfig->UPDATE_ADDRESS + HttpClient::escapeForUrl(path), {}, this,
                       [this, queue = *curID_, path](const std::string& bytes) { onAsset(queue, path, bytes); });
}

void HotUpdate::onAsset(UpdateQueue queue, const std::string& path, const std::string& bytes) {
  if (!host::writeFile(gameFolder() / path, bytes)) return;
  Game& game = gameOf(queue);
  const bool finished = ++game.completeFileNum == game.totalDownFiles();
  if (finished) {
    bUpdate_ = false;
    // Without a pending manifest this fails, and the current one stays.
    std::error_code ignored;
    fs::rename(pendingManifest(queue), currentManifest(queue), ignored);
  }
  // A list of 12 files is reported after 5, 10 and 12, so the last report always shows the full
  // count.
  if (finished || game.completeFileNum % kFilesPerReport == 0) {
    GDispatcher->dispatch(UpdateProgess, {game.completeFileNum, game.totalDownFiles(), queue});
  }
  // This comes after `bUpdate_` is cleared, because `start` sets it again for the waiting queue.
  // The counters of the queue left behind stay, so it can go on from there.
  if (waitID_ && game.drained()) start(*waitID_);
}

}  // namespace parlour
