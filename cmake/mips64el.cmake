# mips64el: 64-bit MIPS, little-endian, with the n64 ABI.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(triplet mips64el-linux-gnuabi64)
set(qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
