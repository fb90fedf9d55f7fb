/*
 * Holds the stream and turns failures into reports that carry the archive's location. Reports go
 * out at once until HoldReports is called; after that the first is kept as text.
 */
#include "Core/Archive/StreamArchive.h"

#include "Core/File/Stream.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstdio>

StreamArchive::StreamArchive(Stream* _stream, ArchiveFormat _format)
    : stream(_stream)
    , format(_format)
{
    ASSERT(_stream != NULL);
}

void StreamArchive::ReportError(const char* message)
{
    char location[kArchiveLocationCapacity];
    // Counted before the hold check, so held reports raise the count too.
    ++reportCount;
    if (isHoldingReports)
    {
        if (firstHeldReport[0] == '\0')
            std::snprintf(firstHeldReport, sizeof(firstHeldReport), "%s : %s", GetLocation(location), message);
        return;
    }
    // The global report: inside an archive the plain name means this operation.
    ::ReportError(__FILE__, __LINE__, "%s : %s", GetLocation(location), message);
}

int32_t StreamArchive::GetRemainingByteCount()
{
    if (stream == nullptr || !stream->CanRead())
        return -1;
    const uint32_t remaining = stream->GetReadRemaining();
    // Capped to fit the signed result, where -1 means there is no readable stream.
    return remaining > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(remaining);
}

void StreamArchive::FinishRead()
{
    stream->FinishRead();
}
