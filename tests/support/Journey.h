#pragma once

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace parlour::test {

// The fixture of a journey: a rig whose log must hold no error that the test did not expect. See docs/testing.md.
class Journey : public testing::Test, public Rig {
 protected:
  ~Journey() override {
    quit();
    for (const std::string& complaint : complaints()) ADD_FAILURE() << complaint;
  }
};

}  // namespace parlour::test
