/*
 * Gives the RestMethod values their names, in the order REST_METHOD_VALUES lists them.
 */
#include "Core/Network/RestMethod.h"

DEFINE_ENUM_NAMES(RestMethod, kRestMethodCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Get", "Post")
