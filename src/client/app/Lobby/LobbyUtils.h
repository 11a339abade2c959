#pragma once

// The toolbox of all screens: pictures from the web, currencies and rewards, and sharing. Press feedback and the pop-in
// are in client/app/help/Controls.h, and the texts in client/model/TextTable.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/app/Data/HeadIcon.h"
#include "client/global.h"
#include "engine/Json.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"

namespace parlour {

// A currency or a prop as a reward shows it. An id of 0 is the empty record.
struct ItemRecord {
  int id = 0;
  std::string name;
  std::string path;  // the icon
  std::int64_t num = 0;
};

namespace LobbyUtils {

void loadText();
// The places of the mahjong tiles, by seat and kind of meld.
const Json& blockSiteCfg();
// A resource's text, or "", and its value, or nothing.
std::string readJson(std::string_view resource);
std::optional<Json> loadJson(std::string_view resource);

struct EditBoxConfig {
  Size size;
  std::string bg;
  std::optional<Vec2> anchor;
  Vec2 position;
  bool password = false;
  bool numeric = false;
  bool multiline = false;
  float fontSize = 24;
  int maxLen = 0;
  Color fontColor = kWhite;
  std::string fontName{kDefaultFont};
  std::string placeholder;
  std::optional<Color> placeholderFontColor;
  std::function<void(EditEvent)> handler;
};

std::unique_ptr<EditBox> createEditBox(EditBoxConfig config);
void updateTextValue(Label* label, const Json& value);

// The player's balance; diamonds read 0.
std::int64_t getCurrencyNumber(CurrencyType currency);
bool isCurrencySufficient(CurrencyType currency, double amount);
std::string getCurrencyName(CurrencyType currency);
// The icon of a level from 1 to 5, or the plain one. "" for a currency without icons.
std::string getCurrencyIconPath(CurrencyType currency, int level = 0);
// The icon whose heap suits the amount. "" for a currency without levels, or a negative amount.
std::string getCurrencyRes(CurrencyType currency, std::int64_t amount);

// An id of 0 is none, and a currency wins over a prop.
ItemRecord getItemInfo(int currencyId, int propId, std::int64_t currencyAmount = 0, std::int64_t propAmount = 0);
// Lets a tap open the item tip. Only props have one.
void addItemInfo(Widget* widget, int currencyType, int propId, bool swallow = false);

struct OrderState {
  bool ok = true;
  std::string text;
};

OrderState getOrderStatus(ExchangeStatus payment, ReviewStatus review, DeliveryStatus delivery);

// Each of these reports a share to the server as soon as it has been handed to the host.
struct ShareCard {
  std::string title = "青禾麻将";
  std::string text = "都别动，我看看胡没？";
  std::optional<std::string> link;  // none: the download page
};

void wxShareToFriend(const ShareCard& card = {});
void wxShareToCircle();
// `captured` learns whether the screen could be captured. Wrap it with `guarded` if it touches a view.
void capAndShareTowx(int shareType, std::function<void(bool)> captured = {});

// Adds an animation file to a node and plays its first movement.
Node* loadTimeline(Node* parent, const std::string& file);

}  // namespace LobbyUtils
}  // namespace parlour
