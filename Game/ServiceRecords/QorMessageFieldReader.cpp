#include "Game/ServiceRecords/QorMessageFieldReader.h"

void QorMessageFieldReader::RangedInt(const char* label, int32_t& value, int32_t minValue, int32_t maxValue)
{
    int32_t number = minValue;
    archive.ReadInt(label, number, IntFormat::InRange(minValue, maxValue));
    if (number < minValue || number > maxValue)
    {
        archive.ReportErrorFormat("%s out of range. %d read but only %d to %d allowed.", label, number, minValue,
                                  maxValue);
        number = minValue;
    }
    value = number;
}

bool QorMessageFieldReader::IsBoundedCountAllowed(const char* label, int32_t count, int32_t capacity)
{
    if (archive.HasFailed())
        return false;
    if (count > capacity)
    {
        archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", label, count,
                                  capacity);
        archive.MarkFailed();
        return false;
    }
    if (count < 0)
    {
        archive.ReportErrorFormat("%s element count is negative. requested = %d", label, count);
        archive.MarkFailed();
        return false;
    }
    return true;
}
