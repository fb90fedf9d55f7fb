// The rule both attach queries share, in this order: the unit's definition makes it a follower
// of the kind, the attaching player owns it, both players are on one team, and the receiving
// player does not have it yet. A missing unit or player fails the rule with the kind's
// assertion text.
#pragma once

class Entity;
class IUnitDef;
class PlayerFollowers;

struct AttachFollowerQuery
{
    struct Texts
    {
        const char* unitMissing;
        const char* unitOrAttacherMissing;
        const char* playerMissing;
        const char* unitOrTargetMissing;
    };

    bool CanAttach() const;

    Entity* attacherPlayer = nullptr;
    Entity* targetPlayer = nullptr;
    Entity* unit = nullptr;
    // Whether a definition makes its units followers of the kind.
    bool (*isFollowerDef)(const IUnitDef& def) = nullptr;
    // The receiving player's list of the kind.
    const PlayerFollowers& (*followersOf)(const Entity& player) = nullptr;
    const Texts* texts = nullptr;
};
