#include "Game/Qor/QorMessageReader.h"

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/CreateMessage.h"
#include "Game/Qor/QorMessageArchive.h"

#include <memory>

namespace
{
// The name of an id the reader met; its number when it has none, since the id came from the
// peer and the name function would take it for a programming error.
FixedString<64> QorMessageReaderDescribeId(int32_t id)
{
    FixedString<64> text;
    const EnumNames& names = Qor::GetEnumNames(Qor::MessageId::Invalid);
    if (IsEnumValueNamed(names, id))
        text.Format("%s", GetEnumName(names, id));
    else
        text.Format("%d", id);
    return text;
}
}

Qor::Message* QorMessageReader::Read(const uint8_t* bytes, int32_t size)
{
    QorMessageArchive archive;
    archive.SetReadBuffer(bytes, size);
    int32_t id = -1;
    archive.ReadInt("id", id);
    std::unique_ptr<Qor::Message> message;
    if (archive.HasNoError() && IsEnumValueNamed(Qor::GetEnumNames(Qor::MessageId::Invalid), id))
    {
        message.reset(Qor::CreateMessage(static_cast<Qor::MessageId>(id)));
        if (message != nullptr)
            message->Read(archive);
    }
    if (!archive.HasNoError())
    {
        REPORT_ERROR("Failed to read message: %s", QorMessageReaderDescribeId(id).GetBuffer());
        return nullptr;
    }
    if (archive.ReadBytePos() != archive.ReadSize())
    {
        REPORT_ERROR("Not all data was read from message: %s", QorMessageReaderDescribeId(id).GetBuffer());
        return nullptr;
    }
    return message.release();
}
