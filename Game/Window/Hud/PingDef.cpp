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
    void Read(Archive& archive) override { ReadFixedVector(archive, "renderDataCount", "renderData", layers); }
    void Write(Archive& archive) override { WriteFixedVector(archive, "renderDataCount", "renderData", layers); }

private:
    PingMainViewRenderData::List& layers;
};
} // namespace

template <typename Fields>
void PingDef::VisitFields(Fields fields)
{
    fields.Float("throttleTime", throttleTime, 0.0f, kMaxPingSeconds);
    fields.Float("duration", duration, 0.0f, kMaxPingSeconds);
    fields.Field("startSound", startSound);
    fields.Enum("unitDialogType", unitDialogType);
    fields.Bool("isExclusive", isExclusive);
    fields.Bool("isVisibleOnMiniMap", isVisibleOnMiniMap);
    if (isVisibleOnMiniMap)
        fields.Object("miniMap", miniMap);
    fields.Bool("isVisibleInMainView", isVisibleInMainView);
    if (isVisibleInMainView)
    {
        PingMainViewLayers layers(mainView);
        fields.Object("mainView", layers);
    }
}

void PingDef::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void PingDef::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
