# Runs one scenario twice, each time in a fresh temporary directory with the same seed, and
# requires the two standard outputs (its `dump state` lines) to be byte-identical, so that a run
# can be replayed from its seed and script alone.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)

foreach(run 1 2)
  execute_process(COMMAND mktemp -d -t kariera-replay-XXXXXX OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0 OR work STREQUAL "")
    message(FATAL_ERROR "cannot make a temporary directory")
  endif()
  file(COPY ${SCRIPT} DESTINATION ${work})
  execute_process(COMMAND ${KARIERA} --headless --script ${name}.script --data-dir ${work}/data --seed 12345
                  WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  file(REMOVE_RECURSE ${work})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${name}: exit status ${status}; standard error:\n${err}")
  endif()
  if(NOT out MATCHES "\"money\"")
    message(FATAL_ERROR "run ${run} of ${name} dumped no state")
  endif()
  set(out_${run} "${out}")
endforeach()

if(NOT out_1 STREQUAL out_2)
  string(SHA256 a "${out_1}")
  string(SHA256 b "${out_2}")
  message(FATAL_ERROR "two runs of ${name} with the same seed differ (${a} vs ${b})")
endif()
