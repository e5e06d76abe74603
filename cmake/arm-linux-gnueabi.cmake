# 32-bit ARM EABI with software floating point (Debian's armel), where plain
# char is unsigned (Debian packages g++-arm-linux-gnueabi and qemu-user).
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(triplet arm-linux-gnueabi)
set(qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
