# Runs one scenario (see CMakeLists.txt). The script is copied into a fresh temporary directory and
# run from there, so that its screenshots and the data directory stay inside it.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(source_dir ${SCRIPT} DIRECTORY)

execute_process(COMMAND mktemp -d -t kariera-scenario-XXXXXX OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR work STREQUAL "")
  message(FATAL_ERROR "cannot make a temporary directory")
endif()
file(COPY ${SCRIPT} DESTINATION ${work})

execute_process(COMMAND ${KARIERA} --headless --script ${name}.script --data-dir ${work}/data --seed 12345
                WORKING_DIRECTORY ${work}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)

set(failures "")
if(EXISTS ${source_dir}/${name}.error)
  file(READ ${source_dir}/${name}.error expected_err)
  if(NOT status EQUAL 1)
    string(APPEND failures "exit status ${status}, expected 1\n")
  endif()
  if(NOT err STREQUAL expected_err)
    string(APPEND failures "standard error differs:\n--- expected\n${expected_err}--- actual\n${err}")
  endif()
elseif(NOT status EQUAL 0)
  string(APPEND failures "exit status ${status}, expected 0; standard error:\n${err}")
endif()

set(expected_out "")
if(EXISTS ${source_dir}/${name}.expected)
  file(READ ${source_dir}/${name}.expected expected_out)
endif()
if(NOT out STREQUAL expected_out)
  file(WRITE ${work}/actual.out "${out}")
  string(APPEND failures "standard output differs from ${name}.expected; diff:\n")
  execute_process(COMMAND diff -u ${source_dir}/${name}.expected ${work}/actual.out OUTPUT_VARIABLE difference)
  string(APPEND failures "${difference}")
endif()

# Screenshots the script asked for must exist and be PNG files.
file(STRINGS ${SCRIPT} shots REGEX "^[ \t]*screenshot[ \t]")
foreach(line ${shots})
  string(REGEX REPLACE "^[ \t]*screenshot[ \t]+" "" shot "${line}")
  string(STRIP "${shot}" shot)
  if(NOT EXISTS ${work}/${shot})
    string(APPEND failures "screenshot ${shot} was not written\n")
  else()
    file(READ ${work}/${shot} magic LIMIT 8 HEX)
    if(NOT magic STREQUAL "89504e470d0a1a0a")
      string(APPEND failures "screenshot ${shot} is not a PNG file\n")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE ${work})
if(failures)
  message(FATAL_ERROR "scenario ${name}:\n${failures}")
endif()
