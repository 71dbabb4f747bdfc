# Shared part of the cross toolchains: Debian's cross compiler for
# ZUMPEL_TRIPLET, the libraries and CMake files of its multiarch packages
# (/usr/lib/TRIPLET), pkg-config's cross wrapper, and qemu-user to run the
# tests. Included by one toolchain file per processor.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ZUMPEL_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZUMPEL_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZUMPEL_TRIPLET})
# Finds SDL2 and friends' .pc files of the target, not the build machine's.
set(PKG_CONFIG_EXECUTABLE ${ZUMPEL_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config of the target")
# At run time the loader and every library come from the multiarch packages
# (libc6:ARCH and the rest, pulled in by the -dev packages), not from the
# cross sysroot: with qemu's -L pointing there, the first save write hangs
# before its writer thread starts.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZUMPEL_QEMU})
