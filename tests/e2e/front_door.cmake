# Splash -> main menu -> new game -> the first scene -> pause -> quit to the menu -> continue ->
# back in that scene, with a fresh data folder each run.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(front_door SCRIPT ${SCRIPT} DATA data ERRORS_OK)
e2e_expect_log("scene 'MainMenu' loaded" "[Script] continue" "LastScene\": \"FennowHouse\"")
e2e_expect(scene FennowHouse)
