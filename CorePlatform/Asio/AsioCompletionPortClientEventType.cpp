/*
 * Gives the client events their text names in declaration order and fails the build if Data stops
 * being the last value.
 */
#include "CorePlatform/Asio/AsioCompletionPortClientEventType.h"

static_assert(static_cast<int32_t>(AsioCompletionPortClientEventType::Data) + 1 ==
              kAsioCompletionPortClientEventTypeCount);
DEFINE_ENUM_NAMES(AsioCompletionPortClientEventType, kAsioCompletionPortClientEventTypeCount, kEnumInvalidNamed,
                  kEnumUnnamedIsNull, "Connected", "ConnectFailed", "Disconnected", "Data")
