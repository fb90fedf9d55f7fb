// A message whose fields are described once, in Derived::Visit(io), for reading and writing both.
#pragma once

#include "Game/Qor/Generated/Message.h"
#include "Game/ServiceRecords/QorMessageFieldReader.h"
#include "Game/ServiceRecords/QorMessageFieldWriter.h"

namespace Qor
{
template <typename Derived, MessageId kId>
class MessageOf : public Message
{
public:
    static constexpr MessageId kMessageId = kId;

    MessageOf()
        : Message(kId)
    {
    }

    void Read(Archive& archive) override
    {
        QorMessageFieldReader io(archive);
        static_cast<Derived*>(this)->Visit(io);
    }
    void Write(Archive& archive) override
    {
        QorMessageFieldWriter io(archive);
        static_cast<Derived*>(this)->Visit(io);
    }
};
} // namespace Qor
