# The Debian package: everything `cmake --install` puts under /usr. Its library dependencies are
# read from the built programs; what they load at run time without linking it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME c64suite)
set(CPACK_PACKAGE_VENDOR "Vintrix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Commodore 64 graphics tools and an SPI flash programmer")
set(CPACK_PACKAGE_DESCRIPTION
  "mosaiker edits C64 character sets, tiles and tile maps; charconv and spriteconv turn\n256-colour BMP pictures into C64 character sets and sprites; winkelvor programs SPI\nflash chips and loads FPGAs through a parallel-port adapter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "c64suite developers <c64suite@vintrix.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor's captions are laid out for this font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
