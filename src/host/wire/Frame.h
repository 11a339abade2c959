#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlour::host::wire {

// The most that may follow a frame's length field.
inline constexpr std::size_t kMaxFrameLength = 1 << 20;

// One message as it travels:
//
//     u32 length of the rest | u16 main | u16 sub | u8 name length | name | body
//
// Numbers are big-endian. The name is there because one pair of ids can stand for several messages.
struct Frame {
  std::uint16_t mainId = 0;
  std::uint16_t subId = 0;
  std::string name;
  std::string body;

  bool operator==(const Frame&) const = default;
};

// The frame's bytes; nothing when it is too long to be sent.
std::optional<std::string> pack(const Frame& frame);
// The same into a buffer kept by the caller, whose room is reused: false, with the buffer unchanged, when the frame is
// too long to be sent.
bool pack(const Frame& frame, std::string& bytes);

// Cuts a byte stream into frames, however the network split or merged them.
class FrameReader {
 public:
  void feed(std::string_view bytes);
  // The next whole frame, if one has arrived.
  std::optional<Frame> next();
  // True after an impossible length. The stream has no marks to find the next frame by, so it has to be closed.
  bool broken() const { return broken_; }
  // Bytes fed that no frame has taken yet.
  std::size_t buffered() const { return buffer_.size() - start_; }

 private:
  std::string buffer_;
  std::size_t start_ = 0;
  bool broken_ = false;
};

}  // namespace parlour::host::wire
