/*
 * Checks that a reset clears the data of a login but keeps the objects that hold it, so references
 * taken earlier stay good. The mailbox and the stored login are filled first, since an empty start
 * would prove nothing.
 */
#include "client/Utils.h"
#include "client/app/DataCenter.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using Registry = Journey;

TEST_F(Registry, KeepsOneObjectOfEachKindAndALogoutEmptiesThemAndForgetsTheLogin) {
  player.logIn();
  Message& mailbox = GDataCenter->getMessage();
  mailbox.set(Json::parse(R"([{"id": "7", "is_readed": "1"}])").value());
  ASSERT_EQ(mailbox.len(), 1);
  const std::string deviceId = Utils::getUnionId();
  ASSERT_NE(GDataCenter->getLoginData().loadLastLoginData().loginType, LoginType::None);

  GDataCenter->reset();
  EXPECT_EQ(&GDataCenter->getMessage(), &mailbox);
  EXPECT_EQ(mailbox.len(), 0);
  EXPECT_EQ(GDataCenter->getLoginData().loadLastLoginData().loginType, LoginType::None);
  // The device id is forgotten along with the login, so the next call gives a different one.
  EXPECT_NE(Utils::getUnionId(), deviceId);
}

}  // namespace
}  // namespace parlour::test
