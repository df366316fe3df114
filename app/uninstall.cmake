# Removes what the last install wrote, as its manifest lists it, and the
# folders that leaves empty, then brings the desktop's databases of that
# prefix up to date (see desktop-databases.cmake).
#   cmake -DTARVELIN_MANIFEST=<install_manifest.txt> -DTARVELIN_DATABASES=<desktop-databases.cmake> -P uninstall.cmake

if(NOT EXISTS "${TARVELIN_MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${TARVELIN_MANIFEST} does not exist.")
endif()
file(STRINGS "${TARVELIN_MANIFEST}" installed)
set(staging "$ENV{DESTDIR}")

# The data folder is the one whose applications/ holds the entry.
set(TARVELIN_DATA_DIR "")
foreach(file IN LISTS installed)
  if(file MATCHES "^(.*)/applications/tarvelin\\.desktop$")
    set(TARVELIN_DATA_DIR "${staging}${CMAKE_MATCH_1}")
  endif()
endforeach()
get_filename_component(prefix "${TARVELIN_DATA_DIR}" DIRECTORY)

foreach(file IN LISTS installed)
  set(path "${staging}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}")
      message(FATAL_ERROR "Could not remove ${path}")
    endif()
  endif()
endforeach()

if(TARVELIN_DATA_DIR AND staging STREQUAL "")
  include("${TARVELIN_DATABASES}")
endif()

# Folders the install made and left empty, up to the prefix.
foreach(file IN LISTS installed)
  get_filename_component(folder "${staging}${file}" DIRECTORY)
  while(IS_DIRECTORY "${folder}" AND NOT folder STREQUAL prefix AND NOT folder STREQUAL "/")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
