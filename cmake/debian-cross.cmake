# A cross build with Debian's cross compiler for the triplet that the
# including toolchain file names, from the package g++-<triplet>. Its
# programs run under qemu-user (the package of that name), with the
# target's own libraries from /usr/<triplet>; every test that starts a
# program goes through CMAKE_CROSSCOMPILING_EMULATOR. GoogleTest must then
# be built from its sources with the same compiler: the cross presets set
# SCHEDARIO_GTEST_SORGENTI.
#
# Each toolchain file is named after its CMake preset, which inherits the
# hidden preset cross: a new architecture needs its toolchain file and its
# presets, and nothing else.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /usr/${triplet})

# Libraries and headers come from the target's root, programs (Python) from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
