// An ability's auto-cast rules for each of the eight stances, archived in stance order under
// "%sStanceConditions" with the stance's name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Ability/AutoCastConditions.h"
#include "Game/Entity/Ability/AutoCastStance.h"

class AutoCastStanceTable : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate(const EntityDef& def) const;

    // The rules of stance; the assertion "IsIndexValid(i)" and null outside the eight.
    const AutoCastConditions* GetConditions(AutoCastStance stance) const;

    bool operator==(const AutoCastStanceTable& rhs) const;

    FixedArray<AutoCastConditions, kAutoCastStanceCount> stances;

private:
    template <typename Io>
    void Visit(Io& io);
};
