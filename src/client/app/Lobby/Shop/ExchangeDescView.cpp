/*
 * Shows the rules of the exchange shop by having TitledText fill the list from a text file, using
 * the layout's title and text nodes.
 */
#include "client/app/Common/TitledText.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// The rules of the exchange shop.
class ExchangeDescView : public PopboxBaseView {
 public:
  ExchangeDescView() : PopboxBaseView("lobby/Shop/ExchangeDescView.layout") {
    setZOrder(kShopZOrder);
    closeOnTap("Button_back");
    // All three nodes are dereferenced here, so the layout has to contain them.
    TitledText::fill(*find<ListView>("ListView"), "res/lobby/Shop/shoprule.txt", *find("Text_title"),
                     *find("Text_cnt"));
  }

  void onEnter() override { elasticPop(find("main")); }
};

const RegisterView<ExchangeDescView> registration(routes::ExchangeDescView);

}  // namespace
}  // namespace parlour
