# Compiler flags shared by every target of the project.
# 32-bit game arithmetic wraps (-fwrapv); warnings are errors when KARIERA_WERROR is on (CI).

add_library(kariera_flags INTERFACE)
target_compile_options(kariera_flags INTERFACE -fwrapv -Wall -Wextra -Wpedantic -Wshadow
                                               -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(KARIERA_WERROR)
  target_compile_options(kariera_flags INTERFACE -Werror)
  # GCC 12 reports overflows inside libstdc++'s own vector and string code at -O2 that cannot happen
  # (e.g. vector::insert of a 4-byte range after reserve); they stay warnings, ASan checks the rest.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(kariera_flags INTERFACE -Wno-error=stringop-overflow -Wno-error=array-bounds
                                                   -Wno-error=restrict)
  endif()
endif()
if(EMSCRIPTEN)
  # The browser build catches the game's exceptions like the desktop one. Its libc++ has only the
  # experimental coroutine header (engine/Coroutine.h), which its clang accepts with a warning.
  target_compile_options(kariera_flags INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
  target_link_options(kariera_flags INTERFACE -fexceptions)
endif()
if(KARIERA_SANITIZE)
  target_compile_options(kariera_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer)
  target_link_options(kariera_flags INTERFACE -fsanitize=address,undefined)
endif()
if(KARIERA_FUZZ)
  # Undefined behaviour aborts, so that libFuzzer reports it as a finding rather than a log line.
  # The test command fuzzes with both sanitizers; a long run of a slow target (the saved game, which
  # builds the whole scene for every input) may leave out ASan for speed with
  # -DKARIERA_FUZZ_SANITIZERS=undefined.
  set(KARIERA_FUZZ_SANITIZERS "address,undefined" CACHE STRING "Sanitizers of the fuzz build")
  target_compile_options(kariera_flags INTERFACE -fsanitize=fuzzer-no-link,${KARIERA_FUZZ_SANITIZERS}
                                                 -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kariera_flags INTERFACE -fsanitize=${KARIERA_FUZZ_SANITIZERS})
endif()
