# Runs one scenario twice, each time in a fresh temporary directory with the same seed, and
# requires the two standard outputs (its `dump state` lines) to be byte-identical, so that a run
# can be replayed from its seed and script alone. Then NAME.continue runs on the data directory
# that the first run left: the stored game it continues must hold every stored number and flag of
# the first run's last dumped state. RULES, given, checks the first run's dumps year by year.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(source_dir ${SCRIPT} DIRECTORY)

function(run_script script data_dir work seed result)
  execute_process(COMMAND ${KARIERA} --headless --script ${script} --data-dir ${data_dir} --seed ${seed}
                  WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: exit status ${status}; standard error:\n${err}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(make_work_dir result)
  execute_process(COMMAND mktemp -d -t kariera-replay-XXXXXX OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0 OR work STREQUAL "")
    message(FATAL_ERROR "cannot make a temporary directory")
  endif()
  set(${result} "${work}" PARENT_SCOPE)
endfunction()

make_work_dir(first_dir)
make_work_dir(second_dir)
file(COPY ${SCRIPT} ${source_dir}/${name}.continue DESTINATION ${first_dir})
file(COPY ${SCRIPT} DESTINATION ${second_dir})
run_script(${name}.script ${first_dir}/data ${first_dir} 12345 out_1)
run_script(${name}.script ${second_dir}/data ${second_dir} 12345 out_2)
run_script(${name}.continue ${first_dir}/data ${first_dir} 1 continued)

# Every year of the run follows the rules of the yearly settlement (see YearEndRules.cpp).
set(failures "")
if(RULES)
  file(WRITE ${first_dir}/run.out "${out_1}")
  execute_process(COMMAND ${RULES} ${first_dir}/run.out OUTPUT_VARIABLE broken ERROR_VARIABLE unreadable
                  RESULT_VARIABLE rules_status)
  if(NOT rules_status EQUAL 0)
    string(APPEND failures "the run breaks the rules of the year:\n${broken}${unreadable}")
  endif()
endif()
file(REMOVE_RECURSE ${first_dir} ${second_dir})

if(NOT out_1 MATCHES "\"money\"")
  string(APPEND failures "${name} dumped no state\n")
elseif(NOT out_1 STREQUAL out_2)
  string(SHA256 a "${out_1}")
  string(SHA256 b "${out_2}")
  string(APPEND failures "two runs of ${name} with the same seed differ (${a} vs ${b})\n")
endif()

# Every dump starts with its first member, the bank; the last one is the state the game stored.
string(FIND "${out_1}" "{\n  \"bank\"" last REVERSE)
string(SUBSTRING "${out_1}" ${last} -1 stored)
set(keys money gems statusId startVozrast currentVozrast startYear currentYear difficulty
         "imush checks" "podch checks" "buisnes checks" "birja prices" "birja kolvo" "bank vklad"
         "bank kredit_money" "bank kredit_year" "bank kredit_proc" "bank kredit_money_in_year")
foreach(key IN LISTS keys)
  string(REPLACE " " ";" path "${key}")
  string(JSON want GET "${stored}" ${path})
  string(JSON got ERROR_VARIABLE missing GET "${continued}" ${path})
  if(missing OR NOT want STREQUAL got)
    string(APPEND failures "the continued game has ${key} = ${got}, the stored game ${want}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "scenario ${name}:\n${failures}")
endif()
