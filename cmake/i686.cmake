# i386: 32-bit x86, where size_t is narrower than card.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triplet i686-linux-gnu)
set(qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# qemu-i386 7.2 hangs in a dynamically linked program that forks, as every
# death test does (the child never returns from glibc's fork); the same
# program linked statically forks cleanly. The linker then warns that
# GoogleTest's getaddrinfo (for streaming results to a socket, never used
# here) needs glibc's shared libraries at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
