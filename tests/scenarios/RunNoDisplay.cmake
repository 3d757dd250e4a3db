# `kariera` with no display and no --headless: exit status 1 and one line on standard error saying
# how to run without a window. -DWINDOW=OFF: a program built without SDL, which never has one.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND mktemp -d -t kariera-nodisplay-XXXXXX OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})
if(NOT DEFINED WINDOW OR WINDOW)
  set(expected "kariera: no display found; run with --headless --script FILE to play without a window\n")
else()
  set(expected "kariera: this kariera was built without its SDL window (KARIERA_BUILD_SDL=OFF); run with --headless --script FILE to play without a window\n")
endif()
# SDL_VIDEODRIVER unset, and set but empty (which names no driver, so it must mean the same).
foreach(driver unset empty)
  if(driver STREQUAL "unset")
    set(command ${KARIERA})
  else()
    set(command ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER= ${KARIERA})
  endif()
  execute_process(COMMAND ${command} --data-dir ${work}/data OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 1 OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "SDL_VIDEODRIVER ${driver}: expected status 1 and the one line\n${expected}"
                        "got status ${status}, stderr:\n${err}stdout:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${work})
