# The Debian package, built by CPack: `cpack -G DEB` in the build folder writes
# velmora_<version>_<arch>.deb. Its dependencies are computed from the shared libraries the
# binary links (dpkg-shlibdeps); Qt's plugins, which no binary links, are recommended.

set(VELMORA_MAINTAINER "Velmora maintainers <maintainers@velmora.example>" CACHE STRING
    "The Maintainer of the Debian package")

# Debian keeps a package's copyright and changelog in its documentation folder, the changelog
# compressed.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_command(OUTPUT changelog.gz
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small color tool")
set(CPACK_PACKAGE_DESCRIPTION
    "Set a color by typing decimal red, green and blue, six hex digits, or with
the sliders; store up to 32 colors and save them as GIMP palettes; see the
WCAG contrast against a background color; copy colors as hex, CSS rgb(),
hsl() or oklch(); pick colors from ramps, pictures or the screen.
On the command line it picks a color from the screen, converts color texts
and palettes and prints the contrast of two colors.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-image-formats-plugins, libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmora.example/")
include(CPack)
