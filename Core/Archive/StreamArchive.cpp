#include "Core/Archive/StreamArchive.h"

#include "Core/File/Stream.h"
#include "Core/Utility/Output.h"

#include <cstdint>

StreamArchive::StreamArchive(Stream* _stream, ArchiveFormat _format)
    : stream(_stream)
    , format(_format)
{
    ASSERT(_stream != NULL);
}

void StreamArchive::ReportError(const char* message)
{
    char location[kArchiveLocationCapacity];
    // The global report: inside an archive the plain name means this operation.
    ::ReportError(__FILE__, __LINE__, "%s : %s", GetLocation(location), message);
}

int32_t StreamArchive::GetRemainingByteCount()
{
    if (stream == nullptr || !stream->CanRead())
        return -1;
    const uint32_t remaining = stream->GetReadRemaining();
    return remaining > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(remaining);
}

void StreamArchive::FinishRead()
{
    stream->FinishRead();
}
