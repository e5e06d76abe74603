# 64-bit ARM, where plain char is unsigned (Debian packages
# g++-aarch64-linux-gnu and qemu-user).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
set(qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
