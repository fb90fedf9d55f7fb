// A raw in-memory snapshot of an archivable object, made through a
// MemoryArchive: writing an object into an image and reading the image into
// another object copies the object field by field (CopyArchivable). The image
// never leaves the process, so its bytes are the values' own in-memory forms,
// one after the other, with no labels.
#pragma once

#include <cstdint>

class Archivable;

class ArchivableImage
{
public:
    ArchivableImage() = default;
    ~ArchivableImage();
    ArchivableImage(const ArchivableImage&) = delete;
    ArchivableImage& operator=(const ArchivableImage&) = delete;

    // Two passes of the object's Write: the first counts the bytes, the buffer then grows to twice
    // that when it is smaller (contents are not kept), the second copies the values.
    void Write(Archivable* object);
    // The object's Read from the start of the image.
    void Read(Archivable* object);

    const uint8_t* Buffer() const { return buffer; }
    int32_t BufferSize() const { return bufferSize; }
    int32_t WriteNeededSize() const { return writeNeededSize; }
    int32_t WritePos() const { return writePos; }
    int32_t ReadPos() const { return readPos; }

private:
    friend class MemoryArchive;

    uint8_t* buffer = nullptr;
    int32_t bufferSize = 0;
    int32_t writeNeededSize = 0;
    int32_t writePos = 0;
    int32_t readPos = 0;
};

// Copies source into destination through a temporary image.
void CopyArchivable(Archivable& destination, Archivable& source);

// Whether the two objects write the same values in the same order (compared through their images).
bool HaveSameArchivedForm(Archivable& lhs, Archivable& rhs);
