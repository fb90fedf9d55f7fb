// The state of an upload worker's one job, as its owner polls it.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class CurlWorkerJob : int32_t
{
    Invalid = -1,
    None = 0,
    Upload = 1,
};
constexpr int32_t kCurlWorkerJobCount = 2;
const EnumNames& GetEnumNames(CurlWorkerJob);

enum class CurlWorkerState : int32_t
{
    Invalid = -1,
    None = 0, // no job yet
    Queued = 1,
    Running = 2,
    Cancelling = 3,
    Finished = 4,
};
constexpr int32_t kCurlWorkerStateCount = 5;
const EnumNames& GetEnumNames(CurlWorkerState);

// Numbered with gaps, so it has no name table.
enum class CurlWorkerResult : int32_t
{
    Invalid = -1,
    Succeeded = 0,
    Cancelled = 1,
    UploadFailed = 4,
};

// A snapshot taken under the worker's state lock.
struct CurlWorkerStatus
{
    CurlWorkerJob job = CurlWorkerJob::None;
    CurlWorkerState state = CurlWorkerState::None;
    CurlWorkerResult result = CurlWorkerResult::Succeeded;
    // Byte counts as the transfer library reports them; 0 before its first report.
    double downloadTotal = 0.0;
    double downloadDone = 0.0;
    double uploadTotal = 0.0;
    double uploadDone = 0.0;
    FixedString<256> filePath;
};
