#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour {
namespace {

// The count's font draws the ten letters from `zero` on as digits: capitals in one colour, small ones in another.
std::string inLetters(std::int64_t number, char zero) {
  std::string digits = std::to_string(std::max<std::int64_t>(number, 0));
  for (char& digit : digits) digit = static_cast<char>(zero + (digit - '0'));
  return digits;
}

std::string getLogicValueNum(std::int64_t first, std::int64_t second) {
  return inLetters(first, 'A') + "/" + inLetters(second, 'a');
}

// Offers a player who has run out of gold beans one of the day's reliefs. Its opener does the claiming.
class BankruptcyView : public LobbyBase, public routes::BankruptcyOps {
 public:
  BankruptcyView() : LobbyBase("lobby/Bankruptcy/BankruptcyView.layout") {
    setZOrder(activities::kOfferZOrder);
    onTap("Button_close", Sound::CloseWindow, [this] { hide(); });
  }

  void onEnter() override { show(); }

  void setData(std::int64_t amount, int ordinal, int allowed) override {
    setText("Text_num", fmt::format("{}j", std::max<std::int64_t>(amount, 0)));
    setText("Text_cnt", getLogicValueNum(std::int64_t{ordinal} - 1, allowed));
  }

  void setOnYes(std::function<void()> action) override {
    onPress("Image_ok", Sound::Click, thenClose(std::move(action)), Press::Shrink);
  }

  void setOnNo(std::function<void()> action) override {
    onTap("Button_close", Sound::CloseWindow, thenClose(std::move(action)));
  }

 private:
  std::function<void()> thenClose(std::function<void()> action) {
    return [this, action = std::move(action)] {
      if (action) action();
      close();
    };
  }
};

const RegisterView<BankruptcyView> registration(routes::BankruptcyView);

}  // namespace
}  // namespace parlour
