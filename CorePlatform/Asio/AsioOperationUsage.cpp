/*
 * Gives the operation usages their text names and requires Send to stay last.
 */
#include "CorePlatform/Asio/AsioOperationUsage.h"

static_assert(static_cast<int32_t>(AsioOperationUsage::Send) + 1 == kAsioOperationUsageCount);
DEFINE_ENUM_NAMES(AsioOperationUsage, kAsioOperationUsageCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "Receive",
                  "Send")
