# A save of deeply nested arrays (140 KB of brackets) used to overflow the stack at every start and
# every Continue. Now the start names the file and the place, keeps the damaged file aside and
# plays on from the defaults; Continue says the save cannot be read and the menu stays.
#
# -DFENNOW=<binary> -DOUT=<folder> -DSCRIPTS=<tests/e2e/scripts>
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)

string(REPEAT "[" 70000 open)
string(REPEAT "]" 70000 close)
set(deep "{\"LastScene\": \"WestForest\", \"LastPosition\": ${open}${close}}")
set(why "fennow.save: LastPosition[0][0][0][0][0][0][0][0][0][0][0][0]...: nested deeper than 16 levels")

# Start: the game manager's load fails with the reason, the file is kept aside, a fresh save.
file(WRITE ${OUT}/data-start/fennow.save "${deep}")
e2e_run(start SCENE FennowHouse ERRORS_OK ARGS --frames 30)
e2e_expect(scene FennowHouse)
e2e_expect_log("[SaveManager] Could not load game data from ${OUT}/data-start/${why}")
file(READ ${OUT}/data-start/fennow.save.unreadable kept)
if(NOT kept STREQUAL deep)
  message(FATAL_ERROR "start: the damaged save was not kept aside as it was")
endif()
file(SIZE ${OUT}/data-start/fennow.save now)
if(now GREATER 10000)
  message(FATAL_ERROR "start: the save was not written afresh (${now} bytes)")
endif()

# Continue, twice: the menu says why each time, stays, and leaves the file alone.
file(WRITE ${OUT}/data-continue/fennow.save "${deep}")
e2e_run(continue SCENE MainMenu SCRIPT ${SCRIPTS}/continue_deep_save.txt ERRORS_OK)
e2e_expect(scene MainMenu)
e2e_expect(ui menuInFocus ON)
e2e_expect_log("[MainMenuHandler] The save file cannot be parsed: ${OUT}/data-continue/${why}")
file(READ ${OUT}/data-continue/fennow.save still)
if(NOT still STREQUAL deep)
  message(FATAL_ERROR "continue: the menu changed the save it could not read")
endif()
