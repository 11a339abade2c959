/*
 * Wraps OpenSSL's digest and random source, and turns raw bytes into hexadecimal text. A failure
 * in OpenSSL throws instead of returning weak or empty output.
 */
#include "host/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace parlour::host {

namespace {

std::string toHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  // Bytes are read as unsigned so that values above 127 index the table correctly; 0xAF gives 10
  // and 15, hence "af".
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

}  // namespace

std::string md5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is unavailable");
  }
  return toHex({reinterpret_cast<const char*>(digest), size});
}

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system's random source is unavailable");
  }
  return bytes;
}

// Rounds up to whole bytes and cuts the surplus: 5 digits take 3 bytes, which give 6 digits, of
// which 5 remain.
std::string randomHex(std::size_t digits) { return toHex(randomBytes((digits + 1) / 2)).substr(0, digits); }

}  // namespace parlour::host
