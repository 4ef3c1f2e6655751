# Splash -> main menu -> new game -> the first scene -> pause -> quit to the menu -> continue ->
# back in that scene, with a fresh data folder each run.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FENNOW} --headless --data-dir ${OUT}/data --script ${SCRIPT} --state-out ${OUT}/state.json
          --log ${OUT}/run.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "front door run: exit ${status}; see ${OUT}/run.log")
endif()
file(READ ${OUT}/run.log log)
foreach(text "scene 'MainMenu' loaded" "[Script] continue" "LastScene\": \"FennowHouse\"")
  string(FIND "${log}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "front door run: the log lacks '${text}'")
  endif()
endforeach()
file(READ ${OUT}/state.json state)
string(FIND "${state}" "\"scene\": \"FennowHouse\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "front door run did not end in the first scene:\n${state}")
endif()
