# The output options write only regular files, through a temporary and a rename: a FIFO, a
# folder or a device at the path is an error and stays as it is; a link is written through.
#
# -DFENNOW=<binary> -DOUT=<folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/folder/inside)
execute_process(COMMAND mkfifo ${OUT}/fifo RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "cannot make a FIFO")
endif()

# option, path: each run must fail with the path left as it is (and never wait on the FIFO).
foreach(case "--state-out;${OUT}/fifo" "--screenshot;${OUT}/folder" "--log;/dev/null" "--state-out;${OUT}/folder")
  list(GET case 0 option)
  list(GET case 1 path)
  execute_process(COMMAND ${FENNOW} --headless --scene CoreSmoke --data-dir ${OUT}/data --frames 2 ${option} ${path}
                  TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${option} ${path}: exit '${status}', wanted an error\n${out}\n${err}")
  endif()
  string(FIND "${err}" "${path}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "${option} ${path}: the error does not name the path:\n${err}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${OUT}/folder/inside)
  message(FATAL_ERROR "the folder was replaced")
endif()
execute_process(COMMAND test -p ${OUT}/fifo RESULT_VARIABLE fifo)
if(NOT fifo EQUAL 0)
  message(FATAL_ERROR "the FIFO was replaced")
endif()

# A link is written through to its target and stays a link; nothing is left beside either.
file(MAKE_DIRECTORY ${OUT}/real)
file(CREATE_LINK ${OUT}/real/state.json ${OUT}/state-link.json SYMBOLIC)
file(CREATE_LINK ${OUT}/real/run.log ${OUT}/log-link.log SYMBOLIC)
execute_process(COMMAND ${FENNOW} --headless --scene CoreSmoke --data-dir ${OUT}/data --frames 2
                        --state-out ${OUT}/state-link.json --log ${OUT}/log-link.log --screenshot ${OUT}/shot.png
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT IS_SYMLINK ${OUT}/state-link.json OR NOT IS_SYMLINK ${OUT}/log-link.log)
  message(FATAL_ERROR "writing through links: exit ${status}")
endif()
file(READ ${OUT}/real/state.json state)
string(JSON scene GET "${state}" scene)
file(READ ${OUT}/real/run.log log)
string(FIND "${log}" "scene 'CoreSmoke' loaded" logged)
if(NOT scene STREQUAL "CoreSmoke" OR logged EQUAL -1 OR NOT EXISTS ${OUT}/shot.png)
  message(FATAL_ERROR "the link targets do not hold the run's output")
endif()
file(GLOB leftovers ${OUT}/*.tmp ${OUT}/real/*.tmp)
if(leftovers)
  message(FATAL_ERROR "temporaries left behind: ${leftovers}")
endif()
