# Shared pieces of the end-to-end harnesses (cmake -P scripts that run the real game headless).
# Every harness gets FENNOW (the executable) and OUT (its own scratch folder) from ctest, and
# includes this file:
#
#   include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
#   e2e_run(chapter SCENE Intro SCRIPT ${SCRIPTS}/chapter1.txt DATA data-chapter)
#   e2e_expect(flags hasBook 1)
#   e2e_expect_log("[Script] done")
#
# No harness times its runs: a slow machine is not a failure (speed is measured in bench/).

if(NOT DEFINED E2E_FRESH)
  set(E2E_FRESH ON)
  file(REMOVE_RECURSE ${OUT})
  file(MAKE_DIRECTORY ${OUT})
endif()

# The save fixtures: tests/data/fixtures/<name>/, each a data folder as the game leaves it.
get_filename_component(E2E_FIXTURES "${CMAKE_CURRENT_LIST_DIR}/../data/fixtures" ABSOLUTE)

# e2e_run(NAME [SCENE s] [SCRIPT file] [DATA folder] [FIXTURE name] [STATUS n] [WORKDIR dir]
#         [ERRORS_OK] [ARGS more...] [ENV VAR=VALUE...])
# Runs the game headless (with ENV: in a window, under that environment). The script's "${OUT}" is filled in; DATA is a folder under OUT (one per
# run unless named, so a run can continue the save of the one before); FIXTURE first copies that
# save fixture into it. Fails unless the game exits with STATUS (0) and, for STATUS 0, unless the
# log is free of errors (ERRORS_OK: a run that provokes some on purpose). Sets `state` (the --state-out JSON) and `log` in the caller.
function(e2e_run name)
  cmake_parse_arguments(R "ERRORS_OK" "SCENE;SCRIPT;DATA;FIXTURE;STATUS;WORKDIR" "ARGS;ENV" ${ARGN})
  if(NOT DEFINED R_STATUS)
    set(R_STATUS 0)
  endif()
  if(NOT R_DATA)
    set(R_DATA data-${name})
  endif()
  if(NOT R_WORKDIR)
    set(R_WORKDIR ${OUT})
  endif()
  set(data ${OUT}/${R_DATA})
  if(R_FIXTURE)
    if(NOT EXISTS ${E2E_FIXTURES}/${R_FIXTURE})
      message(FATAL_ERROR "${name}: no save fixture '${R_FIXTURE}' in ${E2E_FIXTURES}")
    endif()
    file(REMOVE_RECURSE ${data})
    file(COPY ${E2E_FIXTURES}/${R_FIXTURE}/ DESTINATION ${data})
  endif()
  set(headless --headless)
  if(R_ENV)
    set(headless "")  # a run with its own environment is a window run (SDL's dummy drivers)
  endif()
  set(command ${CMAKE_COMMAND} -E env ${R_ENV} ${FENNOW} ${headless} --data-dir ${data} --state-out ${OUT}/${name}.json --log ${OUT}/${name}.log)
  if(R_SCENE)
    list(APPEND command --scene ${R_SCENE})
  endif()
  if(R_SCRIPT)
    file(READ ${R_SCRIPT} text)
    string(REPLACE "\${OUT}" "${OUT}" text "${text}")
    get_filename_component(script_name ${R_SCRIPT} NAME)
    file(WRITE ${OUT}/scripts/${script_name} "${text}")
    list(APPEND command --script ${OUT}/scripts/${script_name})
  endif()
  list(APPEND command ${R_ARGS})
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${R_WORKDIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "")
  if(EXISTS ${OUT}/${name}.log)
    file(READ ${OUT}/${name}.log log)
  endif()
  if(NOT status EQUAL R_STATUS)
    message(FATAL_ERROR "${name}: exit ${status}, expected ${R_STATUS}\n${out}\n${err}\n${log}")
  endif()
  if(R_STATUS EQUAL 0 AND NOT R_ERRORS_OK)
    string(FIND "${log}" "[error]" anyError)
    if(NOT anyError EQUAL -1)
      message(FATAL_ERROR "${name}: the run logged an error:\n${log}")
    endif()
  endif()
  set(state "")
  if(EXISTS ${OUT}/${name}.json)
    file(READ ${OUT}/${name}.json state)
  endif()
  set(state "${state}" PARENT_SCOPE)
  set(log "${log}" PARENT_SCOPE)
endfunction()

# e2e_expect(key... value): the member of `state` at that JSON path is the value (numbers compare
# as numbers: 120 is 120.0).
function(e2e_expect)
  set(keys ${ARGN})
  list(POP_BACK keys value)
  string(JSON got ERROR_VARIABLE e GET "${state}" ${keys})
  set(number "^-?[0-9]+(\\.[0-9]+)?$")
  if(got MATCHES "${number}" AND value MATCHES "${number}")
    if(got EQUAL value)
      return()
    endif()
  elseif(got STREQUAL "${value}")
    return()
  endif()
  string(REPLACE ";" "." where "${keys}")
  message(FATAL_ERROR "${where} is '${got}', expected '${value}' ${e}\n${state}")
endfunction()

# e2e_expect_null(key...): the member of `state` at that JSON path is null.
function(e2e_expect_null)
  string(JSON type ERROR_VARIABLE e TYPE "${state}" ${ARGN})
  if(NOT type STREQUAL "NULL")
    string(REPLACE ";" "." where "${ARGN}")
    message(FATAL_ERROR "${where} is a ${type}, expected null ${e}\n${state}")
  endif()
endfunction()

# e2e_expect_log(text...): the last run's log holds every text.
function(e2e_expect_log)
  foreach(text ${ARGN})
    string(FIND "${log}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the log lacks '${text}':\n${log}")
    endif()
  endforeach()
endfunction()

# e2e_expect_files(file...): each file exists (screenshots the script took).
function(e2e_expect_files)
  foreach(f ${ARGN})
    if(NOT EXISTS ${f})
      message(FATAL_ERROR "no file ${f}")
    endif()
  endforeach()
endfunction()
