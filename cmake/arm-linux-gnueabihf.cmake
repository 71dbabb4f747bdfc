# Cross build for 32-bit ARM (armeabi-v7a phones): besides unsigned char, a
# 32-bit long, pointer and time_t.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ZUMPEL_TRIPLET arm-linux-gnueabihf)
set(ZUMPEL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
# GCC notes at every std::map of JSON that GCC 7.1 changed how such
# arguments are passed on this ABI: nothing here links code of older GCCs.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
