# The front door played with the mouse and the keys only (see the script): it must end in
# Fennow's house with the hero free to move, no prompt open and the on-screen controls hidden.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(mouse_keys SCRIPT ${SCRIPT} DATA data ERRORS_OK)
e2e_expect(scene FennowHouse)
e2e_expect(hero movementEnabled ON)
e2e_expect(ui onScreenControlsAlpha 0)
string(JSON prompts LENGTH "${state}" ui openPrompts)
if(NOT prompts EQUAL 0)
  message(FATAL_ERROR "the mouse and keys run left ${prompts} prompts open:\n${state}")
endif()
