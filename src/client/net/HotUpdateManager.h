#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Owner.h"
#include "engine/Service.h"

namespace parlour {

enum class UpdateQueue { Fishing = 1, Doudizhu, Mahjong };

struct UpdateProgress {
  int written = 0;
  int total = 0;
  UpdateQueue queue = UpdateQueue::Fishing;
};

// Brings the resources of the three games up to date. It compares each game's manifest with the update server's, and
// downloads what differs into the update folder, one game at a time.
class HotUpdate : public Owner {
 public:
  struct Game {
    std::vector<std::string> updateList;
    int curDownFiles = 0;     // requested
    int completeFileNum = 0;  // written
    bool needUpdate = false;

    int totalDownFiles() const { return static_cast<int>(updateList.size()); }
    bool drained() const { return completeFileNum == curDownFiles; }
  };

  void init();
  void CheckUpdate();
  // Requests that are under way still complete.
  void PauseDownLoad() { bUpdate_ = false; }
  void ResumeDownLoad(UpdateQueue queue);
  // For every frame of whoever shows the progress; it requests at most one file.
  void CheckDownload();

  const Game& game(UpdateQueue queue) const { return games_.at(static_cast<int>(queue) - 1); }
  std::optional<UpdateQueue> curID() const { return curID_; }

 private:
  Game& gameOf(UpdateQueue queue) { return games_.at(static_cast<int>(queue) - 1); }
  void onManifest(UpdateQueue queue, const std::string& text);
  void onAsset(UpdateQueue queue, const std::string& path, const std::string& bytes);
  void start(UpdateQueue queue);

  std::array<Game, 3> games_;
  std::optional<UpdateQueue> curID_;
  std::optional<UpdateQueue> waitID_;  // starts when the running queue has drained
  bool bUpdate_ = false;
};

inline constexpr Service<HotUpdate> HotUpdateManager;

}  // namespace parlour
