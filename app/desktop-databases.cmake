# Brings the desktop's databases under TARVELIN_DATA_DIR up to date with
# what is installed there: file types, the file types of the entries, the
# icon cache. Run after installing and after uninstalling. A database left
# with nothing to describe goes with the files its tool wrote, so that an
# uninstalled prefix keeps nothing of the program; an icon cache is only
# ever refreshed, never made: one that nothing else keeps fresh would hide
# the icons installed after it.

# Every entry of the folder but the one named kept.
function(tarvelin_remove_all_but folder kept)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(NOT name STREQUAL kept)
      file(REMOVE_RECURSE "${entry}")
    endif()
  endforeach()
endfunction()

set(mime "${TARVELIN_DATA_DIR}/mime")
file(GLOB mime_sources "${mime}/packages/*.xml")
find_program(tarvelin_update_mime update-mime-database)
if(mime_sources AND tarvelin_update_mime)
  execute_process(COMMAND "${tarvelin_update_mime}" "${mime}")
elseif(NOT mime_sources AND IS_DIRECTORY "${mime}")
  # Everything there was made from the packages, and none is left.
  tarvelin_remove_all_but("${mime}" packages)
endif()

set(applications "${TARVELIN_DATA_DIR}/applications")
file(GLOB entries "${applications}/*.desktop")
find_program(tarvelin_update_desktop update-desktop-database)
if(entries AND tarvelin_update_desktop)
  execute_process(COMMAND "${tarvelin_update_desktop}" "${applications}")
elseif(NOT entries)
  file(REMOVE "${applications}/mimeinfo.cache")
endif()

set(hicolor "${TARVELIN_DATA_DIR}/icons/hicolor")
find_program(tarvelin_update_icons gtk-update-icon-cache)
if(EXISTS "${hicolor}/icon-theme.cache")
  file(GLOB_RECURSE icons "${hicolor}/*.png" "${hicolor}/*.svg" "${hicolor}/*.xpm")
  if(NOT icons AND NOT EXISTS "${hicolor}/index.theme")
    file(REMOVE "${hicolor}/icon-theme.cache")
  elseif(tarvelin_update_icons)
    execute_process(COMMAND "${tarvelin_update_icons}" --quiet --force --ignore-theme-index "${hicolor}")
  endif()
endif()
