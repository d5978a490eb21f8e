# The Debian package that `make package` writes: vexlar_VERSION_ARCH.deb, with the files that
# `cmake --install` puts under /usr and the libraries it needs as dpkg-shlibdeps finds them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexlar)
set(CPACK_PACKAGE_VENDOR "The Vexlar developers")
set(CPACK_PACKAGE_CONTACT "${VEXLAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animate a box in space under a parallel projection")
set(CPACK_PACKAGE_DESCRIPTION
    "Vexlar shows a box in space under a parallel projection and animates it.
You type the eight corners of the box, the plane images of the unit vectors,
the visible window of the drawing plane and a speed; Start draws red axes and
a blue box and moves the box through 333 frames of translation and rotation.
Scenes are small text files that open from the file manager, and a whole run
can be exported to an animated GIF without a display.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://vexlar.org/)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEXLAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plug-in, which no library of the program links: with it a Wayland session (GNOME,
# KDE, sway) gets native windows, without it Qt falls back to X through XWayland. Recommended, not
# required: apt installs it by default, and an X11-only system may leave it out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Qt's own buttons and dialogs (the file chooser, the print dialog) in the user's language, which
# Qt loads at run time: no library links it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# Control files with the modes dpkg expects, and binaries without their debugging symbols.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# Compresses the manual page and finishes the stripping in the staged files.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cmake.in PackageStaging.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/PackageStaging.cmake)
include(CPack)
