// Opening and closing the archives of mesh and animation files, which come from outside: a file
// whose read refused data is reported as a corrupt data file when it is closed.
#pragma once

class Archive;
struct DataAddress;

// The archive of the data file at the address, or null for an invalid address or a file that does
// not open (reported by the data system).
Archive* OpenMeshFileArchive(const DataAddress& address);
// wasReadWhole: the read went to the end of the file, so what it left unread is worth a report.
void CloseMeshFileArchive(Archive* archive, const DataAddress& address, bool wasReadWhole);
