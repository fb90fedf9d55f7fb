// The unit component of an objective that heroes capture. While a capturer is attached the
// percentage rises, slowly for the first 3 percent and then at the normal rate; without one it
// decays or is lost. At 100 percent the objective joins the capturer's team, pays its rewards and
// tells both sides' buffs and the active quest. Where the world has a view, a looped effect shows
// the normal phase's progress.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Effect/EntityEffectHook.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstdint>

class Entity;
class UnitCaptureTargetDef;

class UnitCaptureTarget : public Archivable, public Checksummable
{
public:
    UnitCaptureTarget(Entity* thisEntity, const UnitCaptureTargetDef& def);

    // "slowCaptureStartTime", "capturePercentage", "capturingTeamIndex", "captureSource",
    // "lastUpdateTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of the two times and the percentage, the team and the source's id.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(wholeSum.Get([this] {
            const uint32_t state = captureStateSum.Get(
                [this] {
                    return ComputeFletcher32(slowCaptureStartTime) + ComputeFletcher32(capturePercentage) +
                           static_cast<uint32_t>(capturingTeamIndex);
                },
                slowCaptureStartTime, capturePercentage, capturingTeamIndex);
            const uint32_t updateTime =
                updateTimeSum.Get([this] { return ComputeFletcher32(lastUpdateTime); }, lastUpdateTime);
            return state + EntityIdTerm(captureSource) + updateTime;
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return wholeSum; }

    // Attaches a capturer, or detaches the current one with null. Another team's capturer starts
    // from nothing, one of the stored team keeps the progress.
    void SetCaptureSource(Entity* source);
    // The world's pass "UpdateUnitCaptureTarget", every tick.
    void Update();
    // The progress effect's hook is bound to the unit while it lives in a world, and let go before
    // the unit goes; a restored unit binds it again.
    void OnCreated();
    void OnReleased();
    void RestoreNonArchivableState();
    // Once per client tick: the progress effect follows the unit and its sight.
    void UpdateEffectHook();
    // The health bar shows the progress: a capturer the active player sees is attached, or decaying
    // progress is left.
    bool ShouldShowProgress() const;

    bool IsCurrentlyBeingCaptured() const { return captureSource != nullptr; }
    Entity* CaptureSource() const { return captureSource; }
    float CapturePercentage() const { return capturePercentage; }
    // World seconds at which the current capture began.
    float SlowCaptureStartTime() const { return slowCaptureStartTime; }
    int32_t CapturingTeamIndex() const { return capturingTeamIndex; }
    const EntityEffectHook& ProgressEffectHook() const { return progressEffectHook; }

private:
    void Decay(float dt);
    void CompleteCapture();

    Entity* thisEntity;
    const UnitCaptureTargetDef& def;
    // World seconds.
    float slowCaptureStartTime = 0.0f;
    // 0 to 1.
    float capturePercentage = 0.0f;
    // The side whose progress is stored; -1 for none.
    int32_t capturingTeamIndex = -1;
    Entity* captureSource = nullptr;
    float lastUpdateTime = 0.0f;
    // Most units are no capture target and keep these at their defaults. A target's update time
    // moves every tick while its capture state stays, so the two are kept apart.
    ComparedChecksum<float, float, int32_t> captureStateSum;
    ComparedChecksum<float> updateTimeSum;
    // Marked wherever a target's state is written: at its updates, a capturer's change and a read.
    PartKeptChecksum wholeSum;
    // Presentation only: the looped progress effect runs, on its hook.
    bool isProgressEffectStarted = false;
    EntityEffectHook progressEffectHook;

    template <typename Io>
    void Visit(Io& io);
};
