# The Debian package, made from the same install as `cmake --install`:
#   cpack --config <build>/CPackConfig.cmake -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kwadryna)
set(CPACK_PACKAGE_VENDOR "The KWADRYNA team")
set(CPACK_PACKAGE_CONTACT "${KW_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish disk magazine of 1994, with its pager and intro")
set(CPACK_PACKAGE_DESCRIPTION
    "KWADRYNA was a disk magazine for DOS PCs with VGA, written in Polish.\n\
This is its first issue, July/August 1994, as native programs: the\n\
magazine itself (kwadryna), Kartolist, the disk's pager for one text file\n\
(kwadryna-kartolist), and the intro with the magazine's turning name\n\
(kwadryna-intro). The screens, texts, tones and keys are those of the\n\
original floppy; the picture is shown in a window that scales it sharply.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps games in /usr/games, and these launchers are in bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window speaks through it where it is installed; loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS speech-dispatcher)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
