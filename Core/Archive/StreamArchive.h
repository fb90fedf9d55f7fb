// The common part of the text and binary archives: the stream they work over,
// their format and their error report "location : message".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFormat.h"

class Stream;

class StreamArchive : public Archive
{
public:
    StreamArchive(Stream* stream, ArchiveFormat format);

    Stream* GetStream() const { return stream; }
    ArchiveFormat GetFormat() const { return format; }

    void ReportError(const char* message) override;
    int32_t GetReportCount() const override { return reportCount; }
    void HoldReports() override { isHoldingReports = true; }
    const char* GetFirstHeldReport() const override { return firstHeldReport; }
    int32_t GetRemainingByteCount() override;
    // Called when the reader is done: reports content left unread.
    virtual void FinishRead();

protected:
    Stream* stream;
    ArchiveFormat format;

private:
    static constexpr int32_t kHeldReportCapacity = 512;
    int32_t reportCount = 0;
    bool isHoldingReports = false;
    char firstHeldReport[kHeldReportCapacity] = {};
};
