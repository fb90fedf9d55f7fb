// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// An item or glyph of a game report player.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class NamedEntry : public RecordOf<NamedEntry>
{
public:
    DynamicString name;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("name", name);
    }
};
} // namespace Qor
