# Removes what the last `cmake --install` of the build folder put in place,
# as its install_manifest.txt lists it (under DESTDIR when that is set, as
# for the install), and then the program's own folders (those named
# kwadryna) that are left empty. Folders shared with other software (bin,
# the menu's, the icon theme's, the manual's) stay. Without DESTDIR, the
# desktop is told, as the install told it (desktop_database.sh).
#   cmake -D MANIFEST=<build>/install_manifest.txt -D DESKTOP_DATABASE=<desktop_database.sh>
#         -D TEXT_VIEWER=<Kartolist's desktop id> -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to remove: ${MANIFEST} is not there; `cmake --install` of this build folder writes it")
endif()
file(STRINGS "${MANIFEST}" installed)
set(own_folders "")
foreach(file IN LISTS installed)
  set(path "$ENV{DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      message(FATAL_ERROR "Cannot remove ${path} (the install was made by another user?)")
    endif()
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  get_filename_component(folder_name "${folder}" NAME)
  if(folder_name STREQUAL "kwadryna")
    list(APPEND own_folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES own_folders)
foreach(folder IN LISTS own_folders)
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    message(STATUS "Removing ${folder}/")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()

# The data folder the menu entries were installed under.
set(data_folder "")
foreach(file IN LISTS installed)
  if(file MATCHES "^(.*)/applications/${TEXT_VIEWER}$")
    set(data_folder "${CMAKE_MATCH_1}")
  endif()
endforeach()
if("$ENV{DESTDIR}" STREQUAL "" AND data_folder AND DESKTOP_DATABASE)
  execute_process(COMMAND sh "${DESKTOP_DATABASE}" uninstall "${data_folder}" "${TEXT_VIEWER}" COMMAND_ERROR_IS_FATAL ANY)
endif()
