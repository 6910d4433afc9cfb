# What `cmake --install` puts where (under /usr/local by default), and the Debian package that
# CPack makes of the same (make deb).
include(GNUInstallDirs)
# Installing (and so packaging) takes what the build made; it does not build everything first,
# so that a package made from a finished build does not rebuild the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The manual page, with the project's version, gzipped as Debian wants it: -n keeps the time
# out of the file, so a rebuild gives the same bytes.
set(TURNAJ_MANUAL ${PROJECT_BINARY_DIR}/man/turnaj.1)
configure_file(${PROJECT_SOURCE_DIR}/man/turnaj.1.in ${TURNAJ_MANUAL} @ONLY)
add_custom_command(OUTPUT ${TURNAJ_MANUAL}.gz
  COMMAND gzip -9 -n -c ${TURNAJ_MANUAL} > ${TURNAJ_MANUAL}.gz
  DEPENDS ${TURNAJ_MANUAL}
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${TURNAJ_MANUAL}.gz)

# The copyright file in Debian's machine-readable format, its licence text taken from LICENSE:
# each line indented by one blank, an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" holder "${licence}")
set(TURNAJ_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n" "" terms "${licence}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " TURNAJ_LICENCE_TERMS " ${terms}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright
  @ONLY)

# The changelog, gzipped as the manual; a release adds its entry there with the new version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^turnaj \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
set(TURNAJ_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${TURNAJ_CHANGELOG}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${TURNAJ_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${TURNAJ_CHANGELOG})

install(TARGETS turnaj RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TURNAJ_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${TURNAJ_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
install(FILES ${examples} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The package. Its maintainer is whoever builds it for a machine: set TURNAJ_MAINTAINER.
set(TURNAJ_MAINTAINER "turnaj developers <turnaj@example.org>"
  CACHE STRING "The Debian package's maintainer, name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME turnaj)
set(CPACK_PACKAGE_CONTACT "${TURNAJ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
A full-screen, keyboard-driven program for the tournament director, in a
terminal of 80 x 25 with Czech screens. It creates a tournament of up to 20
sections, loads or writes the movement of the round (Mitchell, Howell), takes
the results from the travellers board by board and scores them by
matchpoints, IMPs against a datum or the instant scale.

It prints results, corrections, frequencies, travellers, score cards, hand
records with their double-dummy analysis and the names list to a CUPS
printer or a print file, and publishes a round as static web pages and PBN.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the libraries the binary links (dpkg-shlibdeps). The double-dummy solver is
# loaded on the first analysis only, and the printer is reached through lp: without either the
# program runs and says what is missing, so they are recommended, which apt installs by default.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tables' interface serves with libmicrohttpd; named here as well, so that the package asks
# for it whether or not the linker kept the library in the binary.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmicrohttpd12")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdds0, cups-client")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
