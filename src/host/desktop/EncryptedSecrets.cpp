/*
 * Seals each secret separately and stores it as one string under a prefixed name: the nonce, then
 * the tag, then the ciphertext. Both `get` and `set` go through `cipher`, which runs the same
 * OpenSSL steps in either direction. The key is read once on construction, and `set` makes it when
 * there is none.
 */
#include "host/desktop/EncryptedSecrets.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Log.h"
#include "host/Crypto.h"
#include "host/Files.h"

namespace parlour::host {

namespace {

constexpr std::size_t kKeySize = 32;
// GCM's default nonce length in OpenSSL, which is why `cipher` never sets a length.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The values are those that `EVP_CipherInit_ex` takes for decrypting and encrypting.
enum Direction { kOpen = 0, kSeal = 1 };

std::string storeKey(std::string_view name) { return "secret." + std::string(name); }

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Sealing writes the tag and opening checks it. The tag covers the name too, so secrets cannot be swapped.
std::optional<std::string> cipher(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view name, std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* const context = owner.get();
  std::string output(input.size(), '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int size = 0;
  // The order matters. The name goes in first, with no output buffer, as data that is
  // authenticated but not encrypted. When opening, the expected tag must be set before the final
  // step, which checks it; when sealing, the tag exists only after that step. Text decrypted
  // before a failed check is discarded.
  const bool done =
      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) == 1 &&
      EVP_CipherUpdate(context, nullptr, &size, bytesOf(name), static_cast<int>(name.size())) == 1 &&
      EVP_CipherUpdate(context, out, &size, bytesOf(input), static_cast<int>(input.size())) == 1 &&
      (direction == kSeal || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
      EVP_CipherFinal_ex(context, out, &size) == 1 &&
      (direction == kOpen || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
  return done ? std::optional(output) : std::nullopt;
}

}  // namespace

EncryptedSecrets::EncryptedSecrets(Store& store, std::filesystem::path keyFile)
    : store_(store), keyFile_(std::move(keyFile)), key_(readFile(keyFile_).value_or("")) {
  // A missing file and one of the wrong length are treated alike: nothing can be opened, and the
  // next `set` writes a new key over the file.
  if (key_.size() != kKeySize) key_.clear();
}

std::optional<std::string> EncryptedSecrets::get(std::string_view name) const {
  const auto sealed = store_.find(storeKey(name));
  if (!sealed) return std::nullopt;
  std::optional<std::string> secret;
  // Bytes 0 to 11 are the nonce, 12 to 27 the tag and the rest ciphertext. An empty secret
  // therefore takes exactly 28 bytes, and anything shorter cannot be valid.
  if (!key_.empty() && sealed->size() >= kNonceSize + kTagSize) {
    std::string tag = sealed->substr(kNonceSize, kTagSize);
    secret = cipher(kOpen, key_, sealed->substr(0, kNonceSize), name, sealed->substr(kNonceSize + kTagSize), tag);
  }
  if (!secret) logWarning("the stored secret \"{}\" cannot be decrypted with {}", name, keyFile_.string());
  return secret;
}

void EncryptedSecrets::set(std::string_view name, std::string_view secret) {
  if (key_.empty()) {
    key_ = randomBytes(kKeySize);
    writeFile(keyFile_, key_);
  }
  // GCM must not use a nonce twice under one key, so each sealing draws a new one, even for the
  // same name.
  const std::string nonce = randomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto sealed = cipher(kSeal, key_, nonce, name, secret, tag);
  if (!sealed) {
    logError("cannot encrypt the secret \"{}\"", name);
    return;
  }
  store_.setString(storeKey(name), nonce + tag + *sealed);
  store_.flush();
}

void EncryptedSecrets::remove(std::string_view name) {
  store_.remove(storeKey(name));
  store_.flush();
}

}  // namespace parlour::host
