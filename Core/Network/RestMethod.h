// The HTTP method of a REST request.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define REST_METHOD_VALUES(VALUE) \
    VALUE(Get)                    \
    VALUE(Post)
DEFINE_LISTED_ENUM(RestMethod, kRestMethodCount, REST_METHOD_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
