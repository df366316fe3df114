# cmake -DCOMPILE_COMMANDS=<compile_commands.json> -DSOURCE=<file> [-DPROBE=<name>] -P CompileProbe.cmake
#
# Compiles SOURCE as the build compiles it (its command in the compilation
# database), only checking it, with PROBE_<name> and PROBE defined when a
# probe is named. Without a probe the file must compile; with one it must
# be refused, and not for naming an unknown probe.
file(READ "${COMPILE_COMMANDS}" database)
string(FIND "${database}" "\"file\": \"${SOURCE}\"" fileAt)
if(fileAt EQUAL -1)
  message(FATAL_ERROR "${SOURCE} is not in ${COMPILE_COMMANDS}")
endif()
string(SUBSTRING "${database}" 0 ${fileAt} before)
string(FIND "${before}" "\"directory\":" entryAt REVERSE)
string(SUBSTRING "${before}" ${entryAt} -1 entry)
string(REGEX MATCH "\"directory\": \"([^\"]*)\"" _ "${entry}")
set(directory "${CMAKE_MATCH_1}")
string(REGEX MATCH "\"command\": \"(([^\"\\\\]|\\\\.)*)\"" _ "${entry}")
set(command "${CMAKE_MATCH_1}")
string(REPLACE "\\\"" "\"" command "${command}")
string(REPLACE "\\\\" "\\" command "${command}")
separate_arguments(arguments UNIX_COMMAND "${command}")

# The object file is not wanted: only the checking.
set(compile)
set(skipNext FALSE)
foreach(argument IN LISTS arguments)
  if(skipNext)
    set(skipNext FALSE)
  elseif(argument STREQUAL "-o")
    set(skipNext TRUE)
  else()
    list(APPEND compile "${argument}")
  endif()
endforeach()
list(APPEND compile -fsyntax-only)
if(PROBE)
  list(APPEND compile -DPROBE -DPROBE_${PROBE})
endif()

execute_process(COMMAND ${compile} WORKING_DIRECTORY "${directory}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT PROBE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The file does not compile without a probe:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "Probe ${PROBE} compiled: a document value is written from outside the account")
elseif(output MATCHES "unknown probe")
  message(FATAL_ERROR "No probe is named ${PROBE}")
else()
  message(STATUS "Probe ${PROBE} refused as it should be")
endif()
