#include "client/app/Common/prop.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr int kAboveEverything = 1000;
constexpr float kIconHeight = 66;

// Above the anchor where there is room, else below it, and never over an edge of the screen.
Vec2 placeBeside(Vec2 anchor) {
  constexpr float kSideMargin = 200, kRightmostInset = 234;
  constexpr float kDistance = 150, kHighest = 575, kGoesBelowFrom = 455;
  const float width = stage().size().width;
  const float x = anchor.x > width - kRightmostInset ? width - kSideMargin : std::max(anchor.x, kSideMargin);
  const float y = anchor.y > kGoesBelowFrom ? anchor.y - kDistance : std::min(anchor.y + kDistance, kHighest);
  return {x, y};
}

std::string getItemMsg(const routes::ItemviewArgs& item) {
  const PropParameter* parameter = item.currencyType == 0 ? prop->getparam(item.propId) : nullptr;
  return parameter ? parameter->szPropDesc.value_or("") : "";
}

// A small card that says what a tapped prop is. A tap anywhere closes it.
class Itemview : public PopboxBaseView {
 public:
  explicit Itemview(const routes::ItemviewArgs& args) : PopboxBaseView("common/ItemInfo.layout", Backdrop::Clear) {
    setZOrder(kAboveEverything);
    closeOnTap("touchbg")->setSize(stage().size());
    if (args.anchor) find("main")->setPosition(layout()->toLocal(placeBeside(args.anchor->worldPosition())));

    const ItemRecord record = LobbyUtils::getItemInfo(args.currencyType, args.propId);
    showWithin(find<Sprite>("headbg"), record.path, {stage().size().width, kIconHeight});
    setText("name1", record.name);
    setText("msg1", getItemMsg(args));
  }
};

const RegisterView<Itemview> registration(routes::Itemview);

}  // namespace
}  // namespace parlour::activities
