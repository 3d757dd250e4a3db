# Helpers that keep each folder's CMakeLists.txt to a line or two.
#
# kariera_library(NAME [DEPS dep...] [PRIVATE_DEPS dep...])
#   A static library of every .cpp in the calling folder (not recursing). Headers are included by
#   their path under src/, e.g. #include "engine/GameObject.h".
#
# kariera_test(NAME [DEPS dep...] [WITHOUT file...])
#   A GoogleTest program of every .cpp in the calling folder but the WITHOUT ones, registered with CTest.

function(kariera_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC kariera_flags ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE kariera_flags ${ARG_DEPS})
  endif()
endfunction()

function(kariera_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;WITHOUT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file ${ARG_WITHOUT})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kariera_flags ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Shared test helpers are included as "support/...".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE KARIERA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KARIERA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT
                       "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# The game folders' libraries reference each other; static libraries may link in a cycle, so each
# one links all the others (CMake repeats the group on the link line).
function(kariera_link_game_group)
  foreach(lib ${ARGN})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      foreach(other ${ARGN})
        if(NOT other STREQUAL lib)
          target_link_libraries(${lib} PUBLIC ${other})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
