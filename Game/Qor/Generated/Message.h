// The base of every message of the online service: its id, and Read and Write that visit its
// fields in the order the service sends them. Messages are built by their senders, or by
// CreateMessage from an id the reader met, and own every string, list and record inside.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Qor/Generated/MessageId.h"

#include <cstdint>

namespace Qor
{
class Message : public Archivable
{
public:
    explicit Message(MessageId messageId)
        : id(static_cast<int32_t>(messageId))
    {
    }
    virtual ~Message() = default;

    MessageId Id() const { return static_cast<MessageId>(id); }

protected:
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;

private:
    int32_t id;
};
} // namespace Qor
