// The unit component of a capturer: the objective it is capturing now.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstdint>

class Entity;

class UnitCaptureSource : public Archivable, public Checksummable
{
public:
    explicit UnitCaptureSource(Entity* thisEntity);

    // "captureTarget", an entity reference inside a world state.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The target's id, 0 for none.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(targetSum.Get([this] { return EntityIdTerm(captureTarget); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return targetSum; }

    // Only the target's capture record calls these: a second target is reported and replaces the
    // first; clearing names the target that lets go ("captureTarget == target" otherwise).
    void SetCaptureTarget(Entity* target);
    void ClearCaptureTarget(const Entity* target);
    // A target that leaves the world is forgotten without the target's say.
    void ClearReferencesTo(const Entity* unit);
    Entity* CaptureTarget() const { return captureTarget; }

private:
    Entity* thisEntity;
    Entity* captureTarget = nullptr;
    // Marked wherever the target is set, cleared or read.
    PartKeptChecksum targetSum;

    template <typename Io>
    void Visit(Io& io);
};
