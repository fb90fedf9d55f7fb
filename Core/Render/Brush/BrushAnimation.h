// A flip-book of the user interface: a ".brushAnimation" file of the data folder
// "BrushAnimation" gives the frame rate, the frame count and the atlas whose cells are the
// frames; each cell becomes a brush, so a frame draws like any other brush. Owned by the brush
// animation system. A damaged file costs the animation its frames (every request then gives no
// brush), never more. Main thread only.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushAtlas.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicArray.h"

#include <cstdint>

class BrushAnimation : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 91;
    // The frame brushes are allocated by this count: a file asking for more keeps no frames.
    static constexpr int32_t kMaxFrameCount = 4096;

    // name: the manifest item; address: the file, invalid when none was found.
    BrushAnimation(const char* name, const DataAddress& address);
    // Unloaded by now (reported otherwise).
    virtual ~BrushAnimation();
    BrushAnimation(const BrushAnimation&) = delete;
    BrushAnimation& operator=(const BrushAnimation&) = delete;

    // "framesPerSecond", "totalFrameCount", "brushAtlas".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reads the file, makes the frame brushes and sets the atlas up over them; nothing without a
    // file. A file read in part, or one whose frames cannot be laid out, is reported with its
    // name and leaves the animation without frames.
    void Load();
    // Gives the atlas texture and the brushes' textures back, destroys the frame brushes.
    void Unload();

    // The brush of the frame shown timeElapsed seconds after the start: the animation loops,
    // and is finished after maxLoopCount loops when that is above 0 (then the last frame when
    // holdLastFrame, else none). With no loop limit holdLastFrame always shows the last frame.
    // Null without frames, and for a time whose frame number does not fit 32 bits.
    Brush* GetFrameBrush(float timeElapsed, int32_t maxLoopCount, bool holdLastFrame);
    // The frames over the frame rate, seconds; 0 without frames.
    float GetDuration() const;

    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }
    int32_t FrameCount() const { return brushes.Count(); }
    Brush& GetFrame(int32_t index) { return brushes[index]; }
    BrushAtlas& GetAtlas() { return brushAtlas; }

    float framesPerSecond = 0.0f;
    int32_t totalFrameCount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
    // False, with the file's name and the fault reported, when the frames cannot be made.
    bool CheckFrames(const char* fileName) const;
    // The file's path, or "???" for an address of no provider that has paths.
    const char* GetReferrer() const;

    FixedString<kNameCapacity> name;
    DataAddress address;
    BrushAtlas brushAtlas;
    DynamicArray<Brush> brushes;
    bool isTimeFaultReported = false;
};
