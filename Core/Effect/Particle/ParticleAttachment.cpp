/*
 * Archives both ids through a single Visit, so reading and writing share their labels and order.
 */
#include "Core/Effect/Particle/ParticleAttachment.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleAttachment)

template <typename Io>
void ParticleAttachment::Visit(Io& io)
{
    io.Int("attacherId", attacherId);
    io.Int("attacheeId", attacheeId);
}
