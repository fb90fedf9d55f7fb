// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class RegisterCompletedTutorialRequest
    : public MessageOf<RegisterCompletedTutorialRequest, MessageId::RegisterCompletedTutorialRequest>
{
public:
    TutorialType tutorialType = TutorialType::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("tutorialType", tutorialType);
    }
};
} // namespace Qor
