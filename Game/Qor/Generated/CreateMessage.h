// Makes an empty message of an id, every field at its initial value, for the reader to fill.
#pragma once

#include "Game/Qor/Generated/Message.h"
#include "Game/Qor/Generated/MessageId.h"

namespace Qor
{
// A new message the caller owns and deletes; null when allocating fails. Any id without a
// message is a programming error (assertion "false", null): ids from the peer are checked first.
Message* CreateMessage(MessageId id);
} // namespace Qor
