# The libraries under the platform layer, found once at the top so CorePlatform links
# them privately and the test programs link the ones their tests call directly.
find_package(PkgConfig REQUIRED)
# HTTP transfers through libcurl over OpenSSL; file digests (MD5) through OpenSSL's crypto library.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
# Zip archives.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Sound output through OpenAL Soft; sound banks decoded by libsndfile.
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
# Stack walks: function, file and line of a frame from the modules' DWARF data.
pkg_check_modules(LIBDW REQUIRED IMPORTED_TARGET libdw)
# The main window, its events, the clipboard and message boxes.
find_package(SDL2 REQUIRED)
# The render device: OpenGL 3.3 core, its functions loaded by libepoxy.
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# The X keyboard extension: the accessibility shortcuts under SDL's x11 video driver.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The match packets: ENet carries them over UDP, LZ4 compresses their bodies.
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
