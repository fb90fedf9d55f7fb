// The texts of a good record: names on the online service and store tags, at most 255 characters.
#pragma once

#include "Core/String/FixedString.h"

using GoodText = FixedString<256>;
