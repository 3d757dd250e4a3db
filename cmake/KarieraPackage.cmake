# The Debian package, made by CPack from the normal build's install rules:
#
#   cmake --build build && (cd build && cpack -G DEB)      -> build/kariera_VERSION_ARCH.deb
#
# It installs under /usr, the program in /usr/games (KarieraPackageGames.cmake). Its library
# dependencies are what dpkg-shlibdeps reads off the program; the fonts are found through fontconfig
# when the program runs, so no library names them and they are added by hand. The package's
# documents (copyright, changelog) are installed with the rest.
include(GNUInstallDirs)

set(KARIERA_PACKAGE_MAINTAINER "Kariera developers <kariera@corvane.com>" CACHE STRING
    "Maintainer of the Debian package, as 'Name <address>'")

# /usr/share/doc/kariera: the copyright and the changelog, compressed as Debian's policy asks.
set(kariera_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kariera)
set(CPACK_PACKAGE_CONTACT "${KARIERA_PACKAGE_MAINTAINER}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright ${PROJECT_BINARY_DIR}/package/copyright @ONLY)
execute_process(COMMAND date -u -d "${KARIERA_RELEASE_DATE}" "+%a, %d %b %Y" OUTPUT_VARIABLE kariera_release_day
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE kariera_date_status)
if(NOT kariera_date_status EQUAL 0)
  message(FATAL_ERROR "KARIERA_RELEASE_DATE '${KARIERA_RELEASE_DATE}' is not a date")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/package/changelog
     "kariera (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- ${KARIERA_PACKAGE_MAINTAINER}  ${kariera_release_day} 00:00:00 +0000\n")
execute_process(COMMAND gzip -9n -f ${PROJECT_BINARY_DIR}/package/changelog RESULT_VARIABLE kariera_gzip_status)
if(NOT kariera_gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip of the package's changelog failed")
endif()
install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${kariera_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kariera)
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "career and economy life simulation")
# Lines of at most 80 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Kariera is a career and economy life simulation for one player. Pick an age
and a difficulty, start with a little cash and move your life forward one step
at a time: run your money across the bank, the stock exchange, a job and five
businesses, property and staff, and climb a ladder of five statuses through
elections. It plays in a tall window, in English or Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/KarieraPackageGames.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KARIERA_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Appended to what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
