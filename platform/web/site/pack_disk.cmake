# Runs emscripten's file packager on the disk's files and passes on all it
# says but its reminder to link the programs with -sFORCE_FILESYSTEM: they
# are (platform/web), and the reminder is printed whenever the packager runs
# on its own.
#   cmake -D PACKAGER=<file_packager> -D ARGUMENTS=<its arguments> -P pack_disk.cmake
execute_process(COMMAND ${PACKAGER} ${ARGUMENTS} RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_VARIABLE output)
string(REGEX REPLACE "Remember to build the main file with `-sFORCE_FILESYSTEM`[^\n]*\n" "" said "${said}")
if(output)
  message("${output}")
endif()
if(said)
  message("${said}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PACKAGER} failed: ${result}")
endif()
