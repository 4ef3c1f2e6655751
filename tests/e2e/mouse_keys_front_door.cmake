# The front door played with the mouse and the keys only (see the script): it must end in
# Fennow's house with the hero free to move, no prompt open and the on-screen controls hidden.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FENNOW} --headless --data-dir ${OUT}/data --script ${SCRIPT} --state-out ${OUT}/state.json
          --log ${OUT}/run.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mouse and keys run: exit ${status}; see ${OUT}/run.log")
endif()
file(READ ${OUT}/state.json state)
string(JSON scene GET "${state}" scene)
string(JSON moving GET "${state}" hero movementEnabled)
string(JSON prompts LENGTH "${state}" ui openPrompts)
string(JSON controls GET "${state}" ui onScreenControlsAlpha)
if(NOT scene STREQUAL "FennowHouse" OR NOT moving OR NOT prompts EQUAL 0 OR NOT controls EQUAL 0)
  message(FATAL_ERROR "mouse and keys run ended wrong (scene ${scene}, moving ${moving}, "
                      "open prompts ${prompts}, on-screen controls ${controls}):\n${state}")
endif()
