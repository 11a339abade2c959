/*
 * Switches between four guide pages by showing one list and hiding the other three.
 */
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// The layout must hold Image_tab_1 to Image_tab_4 and ListView_1 to ListView_4, as the names are
// built from this count.
constexpr int kTabs = 4;

// Explains the season pass on four pages, which are written in the layout.
class LevelupGuideView : public PopboxBaseView {
 public:
  LevelupGuideView() : PopboxBaseView("lobby/warfare/LevelupGuideView.layout") {
    closeOnTap("Button_back");
    for (int tab = 1; tab <= kTabs; ++tab)
      onTap(fmt::format("Image_tab_{}", tab), Sound::Click, [this, tab] { select(tab); });
    select(1);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  // Repaints all tabs, so the earlier choice need not be remembered. For 2, the second tab gets
  // icon_guild_tab_sel_2.png and the first icon_guild_tab_1.png.
  void select(int selected) {
    for (int tab = 1; tab <= kTabs; ++tab) {
      find<Sprite>(fmt::format("Image_tab_{}", tab))
          ->setImage(fmt::format("lobby/warfare/icon_guild_tab_{}{}.png", tab == selected ? "sel_" : "", tab));
      find(fmt::format("ListView_{}", tab))->setVisible(tab == selected);
    }
  }
};

const RegisterView<LevelupGuideView> registration(routes::LevelupGuideView);

}  // namespace
}  // namespace parlour
