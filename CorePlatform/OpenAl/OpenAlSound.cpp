/*
 * Decodes sounds with libsndfile into 16-bit samples and hands them to OpenAL buffers. A bank in
 * memory is decoded whole through a small read-only view, after which decoder and samples are
 * dropped; a stream keeps its decoder and file open, and FillStreamBuffer decodes one block at a
 * time into streamBlock on its way to a buffer. Both creators reserve their bytes in the memory
 * accounting before allocating, and each later failure gives them back, directly or through
 * Release once the sound object exists.
 */
#include "CorePlatform/OpenAl/OpenAlSound.h"

#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlResult.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"
#include "CorePlatform/Posix/PosixFile.h"

#include <AL/al.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sndfile.h>

namespace
{
// A bank in memory, read through the decoder's virtual file interface.
struct MemoryView
{
    const uint8_t* bytes;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t GetMemoryLength(void* userData)
{
    return static_cast<MemoryView*>(userData)->size;
}

// Resolves the target from the start, the current position or the end, and moves only if it lies
// within the bank. With size 100, an offset of -4 from the end gives 96; the position 100 itself
// is allowed and means the end, while 101 returns -1 and leaves the position as it was.
sf_count_t SeekMemory(sf_count_t offset, int whence, void* userData)
{
    MemoryView* view = static_cast<MemoryView*>(userData);
    sf_count_t position = offset;
    if (whence == SEEK_CUR)
        position = view->position + offset;
    else if (whence == SEEK_END)
        position = view->size + offset;
    if (position < 0 || position > view->size)
        return -1;
    view->position = position;
    return position;
}

// Shortens the request to what is left: at position 96 of 100 a read of 10 copies 4 bytes, and the
// next read returns 0, which the decoder takes as the end.
sf_count_t ReadMemory(void* destination, sf_count_t count, void* userData)
{
    MemoryView* view = static_cast<MemoryView*>(userData);
    const sf_count_t left = view->size - view->position;
    const sf_count_t n = count < left ? count : left;
    if (n > 0)
    {
        memcpy(destination, view->bytes + view->position, static_cast<size_t>(n));
        view->position += n;
    }
    return n;
}

// Fills the write slot of the interface; the bank is opened for reading only and accepts no bytes.
sf_count_t WriteMemory(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t TellMemory(void* userData)
{
    return static_cast<MemoryView*>(userData)->position;
}

bool IsChannelCountSupported(int32_t channels)
{
    return channels == 1 || channels == 2;
}
} // namespace

OpenAlSound::OpenAlSound(uint32_t mode, OpenAlSoundMemory& memory)
    : mode(mode)
    , memory(memory)
{
}

// Frees nothing by itself: Release gives back what the sound holds before it deletes the object.
OpenAlSound::~OpenAlSound() = default;

bool OpenAlSound::IsStream() const
{
    return OpenAlSoundMode::IsStream(mode);
}

// Two formats are enough, because both creators refuse other channel counts before a sound exists.
int32_t OpenAlSound::GetBufferFormat() const
{
    return channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

OpenAlSound* OpenAlSound::CreateFromMemory(const void* bytes, int32_t size, uint32_t mode, OpenAlSoundMemory& memory,
                                           ErrorText& error)
{
    error.Clear();
    if (bytes == nullptr || size <= 0)
    {
        error = "the bank is empty";
        return nullptr;
    }

    // The decoder keeps a pointer to this local view and reads the caller's bytes through it, so
    // the file has to be closed before this method returns.
    MemoryView view = {static_cast<const uint8_t*>(bytes), size, 0};
    SF_VIRTUAL_IO io = {GetMemoryLength, SeekMemory, ReadMemory, WriteMemory, TellMemory};
    SF_INFO info = {};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &view);
    if (file == nullptr)
    {
        error = sf_strerror(nullptr);
        return nullptr;
    }

    // Computed in 64 bits so the size can be compared with the 32-bit limit of a buffer below. One
    // second of stereo at 44100 Hz is 88200 samples, or 176400 bytes.
    const int64_t sampleCount = static_cast<int64_t>(info.frames) * info.channels;
    const int64_t byteCount = sampleCount * static_cast<int64_t>(sizeof(int16_t));
    if (!IsChannelCountSupported(info.channels))
    {
        error.Format("%d channels; at most 2 are played", info.channels);
        sf_close(file);
        return nullptr;
    }
    if (info.frames <= 0 || info.samplerate <= 0 || byteCount > INT32_MAX)
    {
        error.Format("%lld frames at %d Hz cannot be played", static_cast<long long>(info.frames), info.samplerate);
        sf_close(file);
        return nullptr;
    }
    // From here until the sound takes over memorySize, each failing path must call Free with the
    // same byteCount, or the accounting would keep bytes nobody holds.
    if (!memory.TryAllocate(byteCount))
    {
        error.Format("%lld bytes of samples pass the sound memory limit of %lld bytes",
                     static_cast<long long>(byteCount), static_cast<long long>(memory.Limit()));
        sf_close(file);
        return nullptr;
    }

    int16_t* samples = new (std::nothrow) int16_t[static_cast<size_t>(sampleCount)];
    if (samples == nullptr)
    {
        memory.Free(byteCount);
        sf_close(file);
        error = "out of memory";
        return nullptr;
    }
    // Counts in frames, not samples, and converts whatever the bank holds to 16 bits.
    const sf_count_t framesRead = sf_readf_short(file, samples, info.frames);
    sf_close(file);
    if (framesRead <= 0)
    {
        delete[] samples;
        memory.Free(byteCount);
        error = "no frames could be decoded";
        return nullptr;
    }

    OpenAlSound* sound = new OpenAlSound(mode, memory);
    sound->channelCount = info.channels;
    sound->sampleRate = info.samplerate;
    // The number of frames really decoded, which can be less than the bank announced. memorySize
    // still takes the full byteCount, so that Release frees exactly what was reserved.
    sound->frameCount = framesRead;
    sound->memorySize = byteCount;
    sound->bufferCount = 1;
    alGenBuffers(1, sound->buffers);
    const bool created = CheckOpenAlError(__FILE__, __LINE__, "alGenBuffers(1, sound->buffers)");
    if (created)
    {
        const ALsizei dataSize =
            static_cast<ALsizei>(framesRead * info.channels * static_cast<sf_count_t>(sizeof(int16_t)));
        AL_CALL(alBufferData(sound->buffers[0], sound->GetBufferFormat(), samples, dataSize, sound->sampleRate));
    }
    // OpenAL has copied the samples into its own buffer, so they are no longer needed.
    delete[] samples;
    if (!created)
    {
        // No buffer name was generated, so Release must not try to delete one; it still returns
        // the reserved bytes.
        sound->bufferCount = 0;
        sound->Release();
        error = "no sample buffer could be created";
        return nullptr;
    }
    return sound;
}

OpenAlSound* OpenAlSound::CreateStream(const char* path, uint32_t mode, OpenAlSoundMemory& memory, ErrorText& error)
{
    error.Clear();
    // Through the file system, which finds data files whose names differ in case from the disk.
    File* diskFile =
        g_fileSystem != nullptr ? g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary) : nullptr;
    // The cast gives null both for a file that was not opened and for one of another kind; the
    // latter is still open and has to be closed.
    PosixFile* posixFile = dynamic_cast<PosixFile*>(diskFile);
    if (posixFile == nullptr)
    {
        if (diskFile != nullptr)
            g_fileSystem->CloseFile(diskFile);
        error.Format("%s could not be opened", path);
        return nullptr;
    }
    // The decoder gets a descriptor of its own: libsndfile closes the one it is given when
    // the file does not decode, whatever it is told, which would leave the file system's
    // handle on a closed (or reused) descriptor.
    SF_INFO info = {};
    // The duplicate shares its read position with the file system's handle, so reading through
    // either one moves both. SF_TRUE makes the decoder close the duplicate, while diskFile is
    // closed separately.
    const int decoderDescriptor = fcntl(fileno(posixFile->Handle()), F_DUPFD_CLOEXEC, 0);
    SNDFILE* file = decoderDescriptor >= 0 ? sf_open_fd(decoderDescriptor, SFM_READ, &info, SF_TRUE) : nullptr;
    if (file == nullptr)
    {
        // The message is taken before CloseFile, which could change errno.
        error = decoderDescriptor >= 0 ? sf_strerror(nullptr) : std::strerror(errno);
        g_fileSystem->CloseFile(diskFile);
        return nullptr;
    }
    if (!IsChannelCountSupported(info.channels) || info.samplerate <= 0)
    {
        error.Format("%d channels at %d Hz; at most 2 are played", info.channels, info.samplerate);
        sf_close(file);
        g_fileSystem->CloseFile(diskFile);
        return nullptr;
    }

    const int64_t blockSamples = static_cast<int64_t>(kStreamBufferFrames) * info.channels;
    // The extra block is streamBlock, the staging area in front of the queued buffers. Stereo
    // needs 8192 x 2 samples x 2 bytes = 32768 bytes a block, and five blocks make 163840.
    const int64_t byteCount = blockSamples * static_cast<int64_t>(sizeof(int16_t)) * (kStreamBufferCount + 1);
    if (!memory.TryAllocate(byteCount))
    {
        error.Format("%lld bytes of stream buffers pass the sound memory limit of %lld bytes",
                     static_cast<long long>(byteCount), static_cast<long long>(memory.Limit()));
        sf_close(file);
        g_fileSystem->CloseFile(diskFile);
        return nullptr;
    }

    OpenAlSound* sound = new OpenAlSound(mode, memory);
    sound->diskFile = diskFile;
    sound->channelCount = info.channels;
    sound->sampleRate = info.samplerate;
    // The length the decoder reports on opening; nothing has been decoded yet.
    sound->frameCount = info.frames;
    sound->memorySize = byteCount;
    sound->decoder = file;
    sound->streamBlock = new int16_t[static_cast<size_t>(blockSamples)];
    alGenBuffers(kStreamBufferCount, sound->buffers);
    if (!CheckOpenAlError(__FILE__, __LINE__, "alGenBuffers(kStreamBufferCount, sound->buffers)"))
    {
        // bufferCount is still 0, so Release deletes no buffers but does close the decoder and the
        // file, and frees the block and the reserved bytes.
        sound->Release();
        error = "no stream buffers could be created";
        return nullptr;
    }
    sound->bufferCount = kStreamBufferCount;
    return sound;
}

// Also cleans up half-built sounds, as each part is released only if it is there. OpenAL does not
// delete a buffer that a source still uses, hence the rule that no channel holds the sound. The
// accounting is reached through a member, so Free comes before the delete, and nothing may touch
// the object after it.
void OpenAlSound::Release()
{
    if (bufferCount > 0)
        AL_CALL(alDeleteBuffers(bufferCount, buffers));
    if (decoder != nullptr)
        sf_close(static_cast<SNDFILE*>(decoder));
    if (diskFile != nullptr && ASSERT(g_fileSystem != nullptr))
        g_fileSystem->CloseFile(diskFile);
    delete[] streamBlock;
    memory.Free(memorySize);
    delete this;
}

// Keeps reading until the block is full, across the end of a looping stream. With 3000 frames
// left, a loop reads those, gets an empty read, rewinds and takes the other 5192 from the start.
// Without loop the buffer is filled with just the 3000, and the next call returns false.
bool OpenAlSound::FillStreamBuffer(uint32_t buffer, bool loop)
{
    if (!ASSERT(decoder != nullptr))
        return false;
    SNDFILE* file = static_cast<SNDFILE*>(decoder);
    sf_count_t filled = 0;
    bool rewound = false;
    while (filled < kStreamBufferFrames)
    {
        // The offset into the block counts samples, so the frames filled so far are multiplied by
        // the channels.
        const sf_count_t got = sf_readf_short(file, streamBlock + filled * channelCount, kStreamBufferFrames - filled);
        if (got > 0)
        {
            filled += got;
            rewound = false;
            continue;
        }
        // At the end: a looping stream starts over, once per empty read so that a
        // stream without frames cannot spin.
        if (!loop || rewound)
            break;
        RewindStream();
        rewound = true;
    }
    if (filled == 0)
        return false;
    const ALsizei dataSize = static_cast<ALsizei>(filled * channelCount * static_cast<sf_count_t>(sizeof(int16_t)));
    return AL_CALL(alBufferData(buffer, GetBufferFormat(), streamBlock, dataSize, sampleRate));
}

void OpenAlSound::RewindStream()
{
    if (decoder != nullptr)
        sf_seek(static_cast<SNDFILE*>(decoder), 0, SEEK_SET);
}
