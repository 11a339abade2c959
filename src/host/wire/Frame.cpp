/*
 * Turns a frame into bytes and cuts frames back out of a growing buffer. Both ways go through
 * putNumber and takeNumber with the same sizes, which keeps the layouts equal. A reader's feed
 * appends, while next just moves start_ forward, so taken bytes stay until the following feed
 * drops them.
 */
#include "host/wire/Frame.h"

namespace parlour::host::wire {

namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kIdSize = 2;
constexpr std::size_t kHeaderSize = 2 * kIdSize + 1;
constexpr std::size_t kMaxNameLength = 255;

void putNumber(std::string& bytes, std::size_t number, std::size_t size) {
  while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
}

std::size_t takeNumber(std::string_view& bytes, std::size_t size) {
  std::size_t number = 0;
  // As a plain char, a byte from 0x80 up could turn negative and fill the higher bits.
  for (const unsigned char byte : bytes.substr(0, size)) number = number << 8 | byte;
  bytes.remove_prefix(size);
  return number;
}

}  // namespace

std::optional<std::string> pack(const Frame& frame) {
  std::string bytes;
  if (!pack(frame, bytes)) return std::nullopt;
  return bytes;
}

bool pack(const Frame& frame, std::string& bytes) {
  // Leaves out the length field itself: a name of 2 and a body of 3 give 10, and 14 bytes travel.
  const std::size_t length = kHeaderSize + frame.name.size() + frame.body.size();
  if (length > kMaxFrameLength || frame.name.size() > kMaxNameLength) return false;
  bytes.clear();
  bytes.reserve(kLengthSize + length);
  putNumber(bytes, length, kLengthSize);
  putNumber(bytes, frame.mainId, kIdSize);
  putNumber(bytes, frame.subId, kIdSize);
  putNumber(bytes, frame.name.size(), 1);
  bytes += frame.name;
  bytes += frame.body;
  return true;
}

void FrameReader::feed(std::string_view bytes) {
  if (broken_) return;
  buffer_.erase(0, start_);
  start_ = 0;
  buffer_ += bytes;
}

std::optional<Frame> FrameReader::next() {
  if (broken_ || buffered() < kLengthSize) return std::nullopt;
  std::string_view bytes = std::string_view(buffer_).substr(start_);
  const std::size_t length = takeNumber(bytes, kLengthSize);
  // Judged before the rest arrives, so an impossible length is not waited for. A frame still
  // incomplete leaves start_ alone, and the next call reads its length again.
  broken_ = length < kHeaderSize || length > kMaxFrameLength;
  if (broken_ || bytes.size() < length) return std::nullopt;

  bytes = bytes.substr(0, length);
  Frame frame;
  frame.mainId = static_cast<std::uint16_t>(takeNumber(bytes, kIdSize));
  frame.subId = static_cast<std::uint16_t>(takeNumber(bytes, kIdSize));
  const std::size_t nameLength = takeNumber(bytes, 1);
  broken_ = nameLength > bytes.size();
  if (broken_) return std::nullopt;
  frame.name = bytes.substr(0, nameLength);
  frame.body = bytes.substr(nameLength);
  start_ += kLengthSize + length;
  return frame;
}

}  // namespace parlour::host::wire
