# Cross build for 32-bit ARM (armeabi-v7a phones): besides unsigned char, a
# 32-bit long, pointer and time_t.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ZUMPEL_TRIPLET arm-linux-gnueabihf)
set(ZUMPEL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
