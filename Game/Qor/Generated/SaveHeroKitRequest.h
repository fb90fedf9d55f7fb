// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/HeroKit.h"

#include <cstdint>

namespace Qor
{
class SaveHeroKitRequest : public MessageOf<SaveHeroKitRequest, MessageId::SaveHeroKitRequest>
{
public:
    HeroKit heroKit;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("heroKit", heroKit);
    }
};
} // namespace Qor
