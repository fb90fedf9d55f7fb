// Who the human in a seat is: the online-service account, its name and level, and
// whether the unit AI may steer the hero's units.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct PlayerSlotHumanDetails : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, { AccountId:%lld , Name:%s , Level:%d , UnitAi:%s }.
    FixedString<512> ToText() const;

    int64_t accountId = 0;
    DynamicString playerName;
    int32_t playerLevel = 0;
    bool unitAiEnabled = true;

private:
    template <typename Io>
    void Visit(Io& io);
};
