# Run by CPack on the package's staging folder before the .deb is made: Debian keeps games in
# /usr/games, while a plain install keeps the program in bin/. The program finds share/kariera
# from either folder (../share/kariera), so only the file moves.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/bin/kariera")
  message(FATAL_ERROR "the package's staging folder has no ${root}/bin/kariera")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/kariera" "${root}/games/kariera")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()
