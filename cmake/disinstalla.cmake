# The uninstall target: removes every file that the last install listed in
# install_manifest.txt, then each directory that an install made, once it
# is empty, the deepest first. A directory that was there before, or that
# holds other files, stays.
#
#   cmake -DBINARI=<build directory> -P disinstalla.cmake
if(NOT EXISTS "${BINARI}/install_manifest.txt")
  message(FATAL_ERROR "nothing to uninstall: ${BINARI}/install_manifest.txt is not there")
endif()
file(STRINGS "${BINARI}/install_manifest.txt" file_installati)
foreach(f IN LISTS file_installati)
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removed: ${f}")
    file(REMOVE "${f}")
  endif()
endforeach()

set(cartelle "")
if(EXISTS "${BINARI}/install_cartelle.txt")
  file(STRINGS "${BINARI}/install_cartelle.txt" cartelle)
endif()
# Longer paths first: a directory comes before the one that holds it.
list(SORT cartelle ORDER DESCENDING)
foreach(c IN LISTS cartelle)
  if(IS_DIRECTORY "${c}")
    file(GLOB dentro "${c}/*" "${c}/.*")
    if(NOT dentro)
      message(STATUS "Removed: ${c}/")
      file(REMOVE_RECURSE "${c}")
    endif()
  endif()
endforeach()
# What the install made is now undone: a later install notes afresh what
# it makes.
file(REMOVE "${BINARI}/install_manifest.txt" "${BINARI}/install_cartelle.txt")
