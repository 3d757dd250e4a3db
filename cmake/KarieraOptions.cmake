# Compiler flags shared by every target of the project.
# 32-bit game arithmetic wraps (-fwrapv); warnings are errors when KARIERA_WERROR is on (CI).

add_library(kariera_flags INTERFACE)
target_compile_options(kariera_flags INTERFACE -fwrapv -Wall -Wextra -Wpedantic -Wshadow
                                               -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(KARIERA_WERROR)
  target_compile_options(kariera_flags INTERFACE -Werror)
endif()
if(KARIERA_SANITIZE)
  target_compile_options(kariera_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer)
  target_link_options(kariera_flags INTERFACE -fsanitize=address,undefined)
endif()
if(KARIERA_FUZZ)
  target_compile_options(kariera_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(kariera_flags INTERFACE -fsanitize=address,undefined)
endif()
