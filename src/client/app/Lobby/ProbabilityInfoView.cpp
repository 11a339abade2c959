#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

// The statement of odds that the channels require; all of it is in the layout.
class ProbabilityInfoView : public PopboxBaseView {
 public:
  ProbabilityInfoView() : PopboxBaseView("lobby/Help/ProbabilityInfoView.layout") { closeOnTap("Button_Close"); }
};

const RegisterView<ProbabilityInfoView> registration(routes::ProbabilityInfoView);

}  // namespace
}  // namespace parlour
