// Keeps a library that has no classes yet a valid static archive.
