// The hero a seat plays, with its skin, familiar item and kit; locked once chosen
// for good. Meaningful for an occupied seat only.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include <cstdint>

struct PlayerSlotHeroState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, IsLocked:%s , Hero:%s , Skin:%s, Familiar:%s.
    FixedString<512> ToText() const;

    bool _isLocked = false;
    EntityDefId _heroDefId;
    EntityDefId _heroSkinDefId;
    EntityDefId _familiarItemDefId;
    PlayerSlotHeroKit _heroKit;

private:
    template <typename Io>
    void Visit(Io& io);
};
