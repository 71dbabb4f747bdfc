# Cross build for arm64, the processor of today's phones (unsigned char,
# another alignment), with Debian's cross compiler and multiarch libraries.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZUMPEL_TRIPLET aarch64-linux-gnu)
set(ZUMPEL_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
