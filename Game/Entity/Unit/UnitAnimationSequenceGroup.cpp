/*
 * Holds the interchangeable variants of one animation and hands out pointers into its own list, so
 * a returned sequence lasts only as long as the group and its list stay unchanged.
 */
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationSequenceGroup)

template <typename Io>
void UnitAnimationSequenceGroup::Visit(Io& io)
{
    io.DynamicList("sequenceCount", "sequence", sequences);
}

const UnitAnimationSequence* UnitAnimationSequenceGroup::GetRandomSequence() const
{
    if (sequences.IsEmpty())
        return nullptr;
    // A single variant takes no draw, so the random stream does not advance for it.
    if (sequences.Count() == 1 || g_randomStream == nullptr)
        return &sequences[0];
    // Both bounds are possible results: three sequences give an index from 0 to 2.
    return &sequences[g_randomStream->IntInRange(0, sequences.Count() - 1)];
}

const UnitAnimationSequence* UnitAnimationSequenceGroup::GetOnlySequence() const
{
    if (sequences.IsEmpty())
        return nullptr;
    ASSERT_AS(sequences.Count() == 1, "sequences.Count() == 1");
    return &sequences[0];
}

void UnitAnimationSequenceGroup::Validate(const char* entity, const char* context) const
{
    // Goes on after a failure, so one call reports every variant that lacks an animation.
    for (const UnitAnimationSequence& sequence : sequences)
    {
        if (sequence.animationId.IsEmpty())
            REPORT_ERROR("Invalid MeshAnimationId found.\n\nEntity = %s\nContext = %s\nAnimationId = %s", entity,
                         context, sequence.animationId.GetName());
    }
}

void UnitAnimationSequenceGroup::RefreshResources()
{
    for (UnitAnimationSequence& sequence : sequences)
        sequence.RefreshResources();
}
