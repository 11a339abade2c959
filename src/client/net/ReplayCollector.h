#pragma once

#include <optional>

#include "client/routes/ReplayData.h"

namespace parlour {

namespace pb {
class CMDGRReplayRecordResp_7_15;
}

// Gathers the recorded game messages that follow a replay's announcement on the login connection, and opens the table
// scene that can play them.
class ReplayCollector {
 public:
  // Replaces a record that is still being gathered.
  void start(const pb::CMDGRReplayRecordResp_7_15& announcement);
  // False for a message that is no part of a replay.
  bool take(const NamedMessage& received);
  void drop() { replayData_.reset(); }

 private:
  void finish();

  std::optional<ReplayData> replayData_;
};

}  // namespace parlour
