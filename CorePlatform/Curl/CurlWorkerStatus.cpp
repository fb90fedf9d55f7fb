#include "CorePlatform/Curl/CurlWorkerStatus.h"

DEFINE_ENUM_NAMES(CurlWorkerJob, kCurlWorkerJobCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "None", "Upload")
DEFINE_ENUM_NAMES(CurlWorkerState, kCurlWorkerStateCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "None", "Queued",
                  "Running", "Cancelling", "Finished")
