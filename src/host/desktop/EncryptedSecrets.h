#pragma once

#include <filesystem>

#include "host/Store.h"

namespace parlour::host {

// Keeps secrets in the ordinary store, sealed with AES-256-GCM under a key in a file that only the user can read.
// The key is made on first use; when it is lost the secrets read as absent, and the player logs in again.
class EncryptedSecrets : public Secrets {
 public:
  EncryptedSecrets(Store& store, std::filesystem::path keyFile);

  std::optional<std::string> get(std::string_view name) const override;
  void set(std::string_view name, std::string_view secret) override;
  void remove(std::string_view name) override;

 private:
  Store& store_;
  std::filesystem::path keyFile_;
  std::string key_;  // empty until there is one
};

}  // namespace parlour::host
