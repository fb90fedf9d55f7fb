// The entity of the unit kind: it owns its IUnit part, answers the IUnit accessors and hands
// the entity operations to the part.
#pragma once

#include "Core/Type/PrefetchLines.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

#include <cstddef>

class UnitEntityDef;

class UnitEntity : public Entity
{
public:
    explicit UnitEntity(UnitEntityDef* def);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~UnitEntity() override;
    void OnCreated(const CreateUnitParams* params) override;
    void OnReleased() override;
    void TeardownProxy() override;
    void OnDefChanged() override;
    void RestoreNonArchivableState() override;

    void GetChecksum(int32_t& checksum) const override;
    // The lines a checksum of the unit reads: the parts it sums at every call, which lie together
    // at the part's start, the line just before the buffs, which holds the meta data's flag and
    // the total of the kept parts, and the entity's own id, which the unit's path names and the
    // simulation's lists of units and the abilities' owners read after it. After the ticks between
    // two checksums every unit's lines are evicted, and one unit's sum reads them one part after
    // the next; a walk over the units asks for them a few units ahead. Only a hint: no value
    // changes.
    [[gnu::always_inline]] void PrefetchChecksumLines() const
    {
        const auto* first = reinterpret_cast<const unsigned char*>(&unit.movePhysics);
        const auto* last = reinterpret_cast<const unsigned char*>(&unit.autoCastAi) + sizeof(unit.autoCastAi);
        PrefetchLines(first, static_cast<std::size_t>(last - first));
        PrefetchLines(reinterpret_cast<const unsigned char*>(&unit.buffs) - kKeptTotalBytes, kKeptTotalBytes);
        PrefetchLines(this, sizeof(Entity));
    }

private:
    // The kept parts' total with its marks and sums, the meta data's flag before it and the padding between.
    static constexpr std::size_t kKeptTotalBytes = sizeof(KeptPartsChecksum<26>) + 4 * sizeof(void*);

    ::IUnit unit;

    template <typename Io>
    void Visit(Io& io);
};
