/*
 * Maps a game kind to the scene that plays it, live or from a recorded hand, with one argument
 * type and one `GameControl` interface for all scenes.
 */
#pragma once

// The four table scenes.

#include <memory>
#include <optional>

#include "client/app/UIManager.h"
#include "client/global.h"
#include "client/routes/GameControl.h"
#include "client/routes/ReplayData.h"

namespace parlour::routes {

struct TableArgs {
  std::shared_ptr<const ReplayData> replay;  // null for live play
};

using TableRoute = Route<TableArgs, GameControl>;

inline constexpr TableRoute DDZGameScene{"app.Game.land.DDZGameScene"};
inline constexpr TableRoute MJGameScene{"app.Game.mj.MJGameScene"};
inline constexpr TableRoute JXMJGameScene{"app.Game.mj.JXMJGameScene"};
inline constexpr TableRoute Fish2dGameScene{"app.Game.fish2d.Fish2dGameScene"};
// Lists each scene above once; a new scene must be added here and to `tableSceneOf`.
inline constexpr TableRoute kTableScenes[] = {DDZGameScene, MJGameScene, JXMJGameScene, Fish2dGameScene};

constexpr std::optional<TableRoute> tableSceneOf(GameKindID kind) {
  switch (kind) {
    case GameKindID::DDZ:
    case GameKindID::HLDDZ: return DDZGameScene;
    case GameKindID::MJ:
    case GameKindID::XLCH: return MJGameScene;
    case GameKindID::JXMJ: return JXMJGameScene;
    case GameKindID::FISH: return Fish2dGameScene;
    // Kinds without a table scene end here, so test the result before using it.
    default: return std::nullopt;
  }
}

}  // namespace parlour::routes
