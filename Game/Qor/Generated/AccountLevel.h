// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// An account's level and experience.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class AccountLevel : public RecordOf<AccountLevel>
{
public:
    int32_t level = 0;
    int32_t experience = 0;
    int32_t experienceNeededForCurrentLevel = 0;
    int32_t experienceNeededForNextLevel = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("level", level);
        io.Int("experience", experience);
        io.Int("experienceNeededForCurrentLevel", experienceNeededForCurrentLevel);
        io.Int("experienceNeededForNextLevel", experienceNeededForNextLevel);
    }
};
} // namespace Qor
