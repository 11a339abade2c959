/*
 * Lets the player pick a province, city and district, and hands the three names to the address
 * form on confirmation. A selection on one wheel loads the matching list into the next, down to
 * the districts.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Shop/PickerView.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// Three wheels, of which each refills the next. Cancel only hides them, so that they come back as they were left.
class AddressChooseView : public PopboxBaseView {
 public:
  AddressChooseView() : PopboxBaseView("lobby/Shop/AddressChooseView.layout") {
    setZOrder(kShopZOrder);
    SSQData& regions = GDataCenter->getSSQData();
    // The handlers are set before the provinces are loaded, so a selection reported during loading
    // already reaches the next wheel. The regions are captured by reference and belong to the data
    // centre, not to this view.
    province_->setOnSelectChanged([this, &regions] { city_->setData(regions.getCity(province_->getSelectedKey())); });
    city_->setOnSelectChanged([this, &regions] {
      district_->setData(regions.getDistinct(province_->getSelectedKey(), city_->getSelectedKey()));
    });
    province_->setData(&regions.provinces);

    onTap("Button_ok", Sound::Click, [this] {
      // The form is looked up at the tap, and the choice is dropped if it is no longer there.
      if (const auto form = getUI(routes::ExchangeAddressView)) form->setProvinceCityDistinct(getValue());
      close();
    });
    onTap("Button_cancel", Sound::CloseWindow, [this] { UIManager->closeUI(name(), {}, /*hideOnly=*/true); });
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  RegionNames getValue() const {
    return {province_->getSelectedName(), city_->getSelectedName(), district_->getSelectedName()};
  }

  PickerView* province_ = find("pos_1")->add<PickerView>("provincePicker");
  PickerView* city_ = find("pos_2")->add<PickerView>("cityPicker");
  PickerView* district_ = find("pos_3")->add<PickerView>("districtPicker");
};

const RegisterView<AddressChooseView> registration(routes::AddressChooseView);

}  // namespace
}  // namespace parlour
