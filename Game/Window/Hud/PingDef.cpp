#include "Game/Window/Hud/PingDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// A ping living or throttled for more than an hour is a typing slip.
constexpr float kMaxPingSeconds = 3600.0f;

// The 3D layers as one object: their count, then each layer.
class PingMainViewLayers : public Archivable
{
public:
    explicit PingMainViewLayers(PingMainViewRenderData::List& layers)
        : layers(layers)
    {
    }
    READ_WRITE_OVERRIDES_THROUGH_VISIT

private:
    template <typename Io>
    void Visit(Io& io)
    {
        io.List("renderDataCount", "renderData", layers);
    }

    PingMainViewRenderData::List& layers;
};
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PingDef)

template <typename Io>
void PingDef::Visit(Io& io)
{
    io.Float("throttleTime", throttleTime, 0.0f, kMaxPingSeconds);
    io.Float("duration", duration, 0.0f, kMaxPingSeconds);
    io.Field("startSound", startSound);
    io.Enum("unitDialogType", unitDialogType);
    io.Bool("isExclusive", isExclusive);
    io.Bool("isVisibleOnMiniMap", isVisibleOnMiniMap);
    if (isVisibleOnMiniMap)
        io.Object("miniMap", miniMap);
    io.Bool("isVisibleInMainView", isVisibleInMainView);
    if (isVisibleInMainView)
    {
        PingMainViewLayers layers(mainView);
        io.Object("mainView", layers);
    }
}
