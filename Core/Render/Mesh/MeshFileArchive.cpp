#include "Core/Render/Mesh/MeshFileArchive.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Data/DataSystem.h"
#include "Core/Utility/Output.h"

Archive* OpenMeshFileArchive(const DataAddress& address)
{
    if (!address.IsValid() || !ASSERT(g_dataSystem != NULL))
        return nullptr;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    return stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, -1, true) : nullptr;
}

void CloseMeshFileArchive(Archive* archive, const DataAddress& address, bool wasReadWhole)
{
    if (archive->HasRefusedData())
        g_dataSystem->ReportCorruptDataFile("The file holds values its records refuse (reported above with their "
                                            "places).",
                                            address.GetPath());
    g_dataSystem->CloseArchive(archive, wasReadWhole, true);
}
