# A script played in a window (SDL's dummy video and audio drivers, real frame times) ends in the
# very state it ends in headless: the script's fixed frame time drives both.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(headless SCENE FennowHouse SCRIPT ${SCRIPT} ERRORS_OK)
set(headless "${state}")
e2e_expect(script finished ON)
e2e_run(window SCENE FennowHouse SCRIPT ${SCRIPT} ERRORS_OK ENV SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
if(NOT headless STREQUAL state)
  message(FATAL_ERROR "the window run ended elsewhere than the headless one:\nheadless ${headless}\nwindow ${state}")
endif()
