// The state of an upload worker's one job, as its owner polls it.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

#define CURL_WORKER_JOB_VALUES(VALUE) \
    VALUE(None)                       \
    VALUE(Upload)
DEFINE_LISTED_ENUM(CurlWorkerJob, kCurlWorkerJobCount, CURL_WORKER_JOB_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)

#define CURL_WORKER_STATE_VALUES(VALUE) \
    VALUE(None) /* no job yet */        \
    VALUE(Queued)                       \
    VALUE(Running)                      \
    VALUE(Cancelling)                   \
    VALUE(Finished)
DEFINE_LISTED_ENUM(CurlWorkerState, kCurlWorkerStateCount, CURL_WORKER_STATE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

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
