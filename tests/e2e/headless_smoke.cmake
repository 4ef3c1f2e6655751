# Runs the smoke scene headless through the real executable and checks the state it reports.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FENNOW} --headless --scene EngineSmoke --frames 120 --seed 7 --data-dir ${OUT}/data
          --state-out ${OUT}/state.json --log ${OUT}/run.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fennow exited with ${status}")
endif()
file(READ ${OUT}/state.json state)
string(JSON scene GET "${state}" scene)
string(JSON frame GET "${state}" frame)
if(NOT scene STREQUAL "EngineSmoke")
  message(FATAL_ERROR "active scene is '${scene}', expected EngineSmoke")
endif()
if(NOT frame EQUAL 120)
  message(FATAL_ERROR "ran ${frame} frames, expected 120")
endif()
file(READ ${OUT}/run.log log)
string(FIND "${log}" "[Smoke] spinner finished its lap" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the smoke scene's routine did not finish:\n${log}")
endif()
