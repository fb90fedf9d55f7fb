#include "Game/Entity/Unit/UnitRudizozovuLinkDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

void UnitRudizozovuLinkDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void UnitRudizozovuLinkDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

template <typename Io>
void UnitRudizozovuLinkDef::Visit(Io& io)
{
    io.Bool("isLinkedToTopic", isLinkedToTopic);
    if (!isLinkedToTopic)
        return;
    io.Enum("category", category);
    io.String("topic", topic.GetBuffer(), kTopicCapacity);
}
