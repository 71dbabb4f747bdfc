# Cross build for arm64, the phone's processor (unsigned char, another
# alignment, another long), with Debian's cross compiler and its multiarch
# arm64 libraries; ctest runs the tests under qemu-user. Used by the arm64
# preset, which builds the rules, the save code and their tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Libraries and their CMake files from /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# At run time the loader and every library come from the multiarch arm64
# packages (libc6:arm64 and the rest, pulled in by libpugixml-dev:arm64),
# not from the cross sysroot: with qemu's -L pointing there, the first save
# write hangs before its writer thread starts.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
