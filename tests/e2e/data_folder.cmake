# One game per data folder: a second copy started on a folder in use says so and exits with 7,
# and the first plays on; a headless run without --data-dir leaves no temporary folder behind.
#
# -DFENNOW=<binary> -DOUT=<folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data ${OUT}/tmp)

# The first copy plays for a long while; the second starts once the first is under way.
execute_process(
  COMMAND sh -c "\"$0\" --headless --scene CoreSmoke --data-dir \"$1/data\" --frames 100000000 --state-out \"$1/first.json\" & first=$!
                 for i in $(seq 100); do [ -s \"$1/data/fennow.save\" ] && break; sleep 0.05; done
                 \"$0\" --headless --scene CoreSmoke --data-dir \"$1/data\" --frames 3 2>\"$1/second.err\"; echo $? >\"$1/second.status\"
                 kill $first; wait $first; true"
          ${FENNOW} ${OUT}
  RESULT_VARIABLE status)
file(READ ${OUT}/second.status second)
file(READ ${OUT}/second.err said)
string(STRIP "${second}" second)
if(NOT second EQUAL 7)
  message(FATAL_ERROR "the second copy exited with '${second}', not 7:\n${said}")
endif()
string(FIND "${said}" "another copy of the game is already running on the data folder ${OUT}/data" told)
if(told EQUAL -1)
  message(FATAL_ERROR "the second copy did not say why:\n${said}")
endif()
# Once the first has gone, the folder is free again.
execute_process(COMMAND ${FENNOW} --headless --scene CoreSmoke --data-dir ${OUT}/data --frames 3 RESULT_VARIABLE again
                OUTPUT_QUIET ERROR_QUIET)
if(NOT again EQUAL 0)
  message(FATAL_ERROR "the folder stayed locked after the first copy ended: exit ${again}")
endif()

# Headless without a data folder: a fresh temporary one, gone when the run ends (also when the
# run fails, or is stopped).
execute_process(
  COMMAND sh -c "TMPDIR=\"$1/tmp\" \"$0\" --headless --scene CoreSmoke --frames 100000000 & run=$!
                 for i in $(seq 100); do [ -n \"$(ls \"$1/tmp\")\" ] && break; sleep 0.05; done
                 sleep 0.3; kill $run; wait $run; echo $? >\"$1/stopped.status\""
          ${FENNOW} ${OUT})
file(GLOB left ${OUT}/tmp/*)
file(READ ${OUT}/stopped.status stopped)
string(STRIP "${stopped}" stopped)
if(left OR NOT stopped EQUAL 0)
  message(FATAL_ERROR "a stopped run: exit ${stopped}, left behind: ${left}")
endif()
foreach(scene CoreSmoke NoSuchScene)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${OUT}/tmp ${FENNOW} --headless --scene ${scene} --frames 3
                  OUTPUT_QUIET ERROR_QUIET)
  file(GLOB left ${OUT}/tmp/*)
  if(left)
    message(FATAL_ERROR "${scene}: the temporary data folder stayed: ${left}")
  endif()
endforeach()
