# The hero's run: walk to the map post, open the map, travel to the Field, open and leave the
# tea book; then the state file must say where he is and that he may move again.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${SCRIPTS}/hero_map_book.txt script)
string(REPLACE "\${OUT}" "${OUT}" script "${script}")
file(WRITE ${OUT}/hero_map_book.txt "${script}")
execute_process(
  COMMAND ${FENNOW} --headless --scene HeroTest --data-dir ${OUT}/data --script ${OUT}/hero_map_book.txt
          --state-out ${OUT}/state.json --log ${OUT}/run.log
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${OUT}/run.log log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit ${status}\n${out}\n${err}\n${log}")
endif()
string(FIND "${log}" "[error]" anyError)
if(NOT anyError EQUAL -1)
  message(FATAL_ERROR "the run logged an error:\n${log}")
endif()
file(READ ${OUT}/state.json state)
string(JSON scene GET "${state}" scene)
string(JSON field GET "${state}" locations Field)
string(JSON x GET "${state}" hero position 0)
string(JSON y GET "${state}" hero position 1)
string(JSON moving GET "${state}" hero movementEnabled)
string(JSON anim GET "${state}" hero animatorState)
if(NOT scene STREQUAL "HeroTestField" OR NOT field EQUAL 2 OR NOT x EQUAL -400 OR NOT y EQUAL -160
   OR NOT moving STREQUAL "ON" OR NOT anim STREQUAL "Idle")
  message(FATAL_ERROR "unexpected state:\n${state}")
endif()
if(NOT EXISTS ${OUT}/book.png)
  message(FATAL_ERROR "no screenshot of the open book")
endif()
