#pragma once

#include "client/app/Lobby/LobbyBase.h"
#include "client/net/Offers.h"
#include "client/routes/Activities.h"

namespace parlour {
namespace pb {
class ReceiveActivityResult_11_273;
}

namespace activities {

// The base of the activities that the login server pushes as JSON, each with a list of rewards to be claimed by their
// serial numbers. The push that the session keeps is the only state; a claim is marked there.
class PushedActivity : public LobbyBase, public routes::NewActiveOps {
 public:
  // Only the first entry pops in; later pushes redraw in place.
  void onEnter() override;

 protected:
  enum State { kNotClaimable, kClaimable, kClaimed };

  PushedActivity(std::string_view layoutFile, OfferID id);

  // Null when nothing usable has been pushed. Both hold until the next push or claim.
  const Json& content() const;
  const Json::Array& rewardConfig() const { return content()["rewardConfig"].items(); }
  void reqReward(const Json& serialNum) const;

 private:
  void resReward(const pb::ReceiveActivityResult_11_273& result);
  void markClaimed(const Json& serialNum) const;
  void reqActiveData() const;

  OfferID id_;
  bool entered_ = false;
};

}  // namespace activities
}  // namespace parlour
