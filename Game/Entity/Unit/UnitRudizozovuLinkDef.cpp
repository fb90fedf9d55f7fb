/*
 * Archives the encyclopedia link behind a flag that decides whether the rest follows.
 */
#include "Game/Entity/Unit/UnitRudizozovuLinkDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitRudizozovuLinkDef)

template <typename Io>
void UnitRudizozovuLinkDef::Visit(Io& io)
{
    io.Bool("isLinkedToTopic", isLinkedToTopic);
    // Category and topic keep their present values here.
    if (!isLinkedToTopic)
        return;
    io.Enum("category", category);
    io.String("topic", topic.GetBuffer(), kTopicCapacity);
}
