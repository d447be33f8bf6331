# The programs' icons, cut from their own screens: each program is run
# headless on the built disk and a part of its picture that reads well
# small is scaled to every size of the hicolor theme. The tree under
# ${KW_ICON_DIR} is installed as it is. kw_icon comes from tools/.

set(KW_ICON_SIZES 16 24 32 48 64 128 256)
set(KW_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(KW_SCREEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/screens)
# The size the launchers hand to the window.
set(KW_WINDOW_ICON_SIZE 64x64)
file(MAKE_DIRECTORY ${KW_SCREEN_DIR})

# kw_program_icon(<icon> <program> <keys> <x> <y> <width> <height> [WIDEN <pixels>]):
# runs <program> with the key script <keys>, takes its screen at the end of
# the script and cuts the rectangle at (x, y) from it; WIDEN widens its
# bright strokes first, as many pixels every way, or <across>x<down>.
function(kw_program_icon icon program keys x y width height)
  cmake_parse_arguments(PARSE_ARGV 7 arg "" "WIDEN" "")
  if(NOT arg_WIDEN)
    set(arg_WIDEN 0)
  endif()
  set(screen ${KW_SCREEN_DIR}/${icon}.png)
  add_custom_command(
    OUTPUT ${screen}
    COMMAND ${CMAKE_COMMAND} -E env --unset=KWADRYNA_TRACE --unset=KWADRYNA_ACCESS_CODE
            XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/no-settings KWADRYNA_VIDEO=headless "KWADRYNA_KEYS=${keys}" KWADRYNA_SNAPSHOT=${screen} $<TARGET_FILE:${program}>
    WORKING_DIRECTORY ${KW_DISK_DIR}
    DEPENDS ${program}
    COMMENT "Taking the screen for the icon ${icon}"
    VERBATIM)
  set(icons)
  foreach(size ${KW_ICON_SIZES})
    set(file ${KW_ICON_DIR}/${size}x${size}/apps/${icon}.png)
    file(MAKE_DIRECTORY ${KW_ICON_DIR}/${size}x${size}/apps)
    add_custom_command(
      OUTPUT ${file}
      COMMAND kw_icon ${screen} ${x} ${y} ${width} ${height} ${size} ${file} ${arg_WIDEN}
      DEPENDS kw_icon ${screen}
      VERBATIM)
    list(APPEND icons ${file})
  endforeach()
  add_custom_target(kw_icon_${icon} ALL DEPENDS ${icons})
  # The screen needs the disk's resource files and texts.
  add_dependencies(kw_icon_${icon} disk)
endfunction()

# Each told apart from the others at every size, the smallest too. The
# reader: the white "K" of the magazine's name on the blue of its menu.
# Kartolist: green lines of text on its striped page, each widened into a
# bar, a page of text. The intro: its turning name, dotted, 99 frames in,
# widened into a white band across the black.
kw_program_icon(${KW_APP_ID} reader "" 28 15 22 32)
kw_program_icon(${KW_APP_ID}.kartolist Kartolist "" 48 206 96 96 WIDEN 4x0)
kw_program_icon(${KW_APP_ID}.intro intro "wait:1650" 160 90 320 300 WIDEN 3)

install(DIRECTORY ${KW_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
