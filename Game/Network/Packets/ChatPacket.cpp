#include "Game/Network/Packets/ChatPacket.h"

#include "Core/Archive/Archive.h"
#include "Core/String/Utf.h"
#include "Game/Network/Packets/PacketLogLine.h"

#include <cstring>

namespace
{
// Whether the bytes are whole UTF-8 characters: the codec reads a malformed sequence as the
// replacement character, which the text itself writes as its own three bytes.
bool IsUtf8(const char* text, int32_t length)
{
    static constexpr const char* kReplacementBytes = "\xEF\xBF\xBD";
    const auto* position = reinterpret_cast<const unsigned char*>(text);
    const auto* end = position + length;
    while (position < end)
    {
        const unsigned char* start = position;
        if (*start == 0)
            return false;
        if (Utf::DecodeUtf8(position) == Utf::kReplacementCharacter &&
            (position - start != 3 || std::memcmp(start, kReplacementBytes, 3) != 0))
            return false;
        if (position > end)
            return false;
    }
    return true;
}
} // namespace

void ChatPacket::Read(Archive& archive)
{
    PacketOf::Read(archive);
    // The destination's range is the archive's to judge; the text is the chat's.
    if (!archive.HasFailed() &&
        (message.Length() > kMaxMessageLength || !IsUtf8(message.GetBuffer(), message.Length())))
        archive.MarkFailed();
}

void ChatPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "SenderAccountId", "%lld", static_cast<long long>(senderAccountId));
    LogPacketLine(prefix, "Destination", "%s", LogEnumText(destination));
    LogPacketLine(prefix, "Message", "%s", message.Length() > kLoggedMessageLength ? "..." : message.GetBuffer());
}
