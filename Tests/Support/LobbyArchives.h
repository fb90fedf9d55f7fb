// A lobby record through the archives it travels in: the text (float bits) and binary archives
// of saved games and recordings, and the packet archive of the match protocol.
#pragma once

#include "Core/Utility/BitStreamReader.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Game/Network/PacketArchive.h"
#include "Support/ArchiveRoundTrip.h"

#include <string>

enum class LobbyArchiveForm
{
    Text,
    Binary,
    Packet,
};

inline constexpr LobbyArchiveForm kLobbyArchiveForms[] = {LobbyArchiveForm::Text, LobbyArchiveForm::Binary,
                                                          LobbyArchiveForm::Packet};

inline const char* LobbyArchiveFormName(LobbyArchiveForm form)
{
    switch (form)
    {
    case LobbyArchiveForm::Text:
        return "text";
    case LobbyArchiveForm::Binary:
        return "binary";
    case LobbyArchiveForm::Packet:
        return "packet";
    }
    return "?";
}

// The record's text, every field of it.
inline std::string LobbyRecordText(Archivable& record)
{
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, record);
}

// Writes source in the form and reads it into target; whether the read reported nothing.
inline bool PassThrough(LobbyArchiveForm form, Archivable& source, Archivable& target)
{
    if (form == LobbyArchiveForm::Packet)
    {
        BitStreamWriter writer(nullptr, 0);
        {
            PacketArchive archive(writer);
            source.Write(archive);
        }
        BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
        OutputCapture capture;
        PacketArchive archive(reader);
        target.Read(archive);
        return archive.IsOk() && capture.IsClean();
    }
    const RoundTrip::Form roundTripForm =
        form == LobbyArchiveForm::Text ? RoundTrip::Form::TextFloatBits : RoundTrip::Form::Binary;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(roundTripForm, RoundTrip::Write(roundTripForm, source), target);
    return result.IsClean() && !result.failed;
}
