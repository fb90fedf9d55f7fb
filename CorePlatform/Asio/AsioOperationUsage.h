// What an outstanding socket operation is (stands in for the overlapped
// record's usage of the Windows completion port).
#pragma once

#include "Core/Type/EnumNames.h"

#define ASIO_OPERATION_USAGE_VALUES(VALUE) \
    VALUE(Receive)                         \
    VALUE(Send)
DEFINE_LISTED_ENUM(AsioOperationUsage, kAsioOperationUsageCount, ASIO_OPERATION_USAGE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsNull)
