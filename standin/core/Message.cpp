#include "standin/core/Message.h"

#include "host/wire/Codec.h"

namespace parlour::standin {

Outgoing::Outgoing(const Message& message) : frame(host::wire::encode(message).value()) {}

Outgoing::Outgoing(Command command)
    : frame{static_cast<std::uint16_t>(command.mainId), static_cast<std::uint16_t>(command.subId),
            std::string(host::wire::kEmptyMessage), ""} {}

}  // namespace parlour::standin
