// Reads a whole text file (the log read back for a crash report, the UI tips
// file) line by line into a string, each line followed by "\n".
#pragma once

class DynamicString;
class File;

// Appends every line of file to out. A line longer than the read buffer of 1024 characters comes in
// pieces, each followed by "\n". Stops, with a report, once FileStream::kMaxReadFileSize bytes are read.
void ReadTextFile(File& file, DynamicString& out);
