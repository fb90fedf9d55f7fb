// The strategic layer of a side's computer players: the side's missions, in order of creation.
// So far it keeps and archives them; the missions' upkeep joins it with them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

class TeamAi : public Archivable, public Checksummable
{
public:
    TeamAi() = default;
    TeamAi(const TeamAi&) = delete;
    TeamAi& operator=(const TeamAi&) = delete;

    // "mission": the missions as an entity reference list; a reference to anything but a mission
    // fails the state read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the missions.
    void GetChecksum(int32_t& checksum) const override;

    // The side's team entity is released: so are its missions.
    void ReleaseMissions();

    // A refused state read's references may name anything: they are dropped, not released.
    void ForgetMissions() { missions.Clear(); }
    const EntityList& Missions() const { return missions; }

private:
    EntityList missions;
};
