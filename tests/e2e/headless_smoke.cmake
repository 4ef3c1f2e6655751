# Runs the smoke scene headless through the real executable and checks the state it reports.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(state SCENE EngineSmoke DATA data ARGS --frames 120 --seed 7)
e2e_expect(scene EngineSmoke)
e2e_expect(frame 120)
e2e_expect_log("[Smoke] spinner finished its lap")
