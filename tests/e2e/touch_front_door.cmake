# A first start by touch alone (no key pressed): splash -> the menu's column -> options -> both
# hints -> the intro -> Fennow's house -> pause, resume, pause, quit -> "not yet" on the new-game
# question -> Continue, with a screenshot of the menu and of each prompt on the way. Then a second
# start on the same data folder: a tap skips the splash.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${SCRIPT} text)
string(REPLACE "OUT/" "${OUT}/" text "${text}")
file(WRITE ${OUT}/first.txt "${text}")
execute_process(
  COMMAND ${FENNOW} --headless --data-dir ${OUT}/data --script ${OUT}/first.txt --state-out ${OUT}/first.json
          --log ${OUT}/first.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "touch first start: exit ${status}; see ${OUT}/first.log")
endif()
file(READ ${OUT}/first.json state)
string(FIND "${state}" "\"scene\": \"FennowHouse\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the touch-only run did not end back in Fennow's house:\n${state}")
endif()
# A finger has touched, so the on-screen controls show as on a phone.
string(JSON controls GET "${state}" ui onScreenControlsAlpha)
if(NOT controls EQUAL 1)
  message(FATAL_ERROR "after the touches the on-screen controls are at alpha ${controls}:\n${state}")
endif()
foreach(shot MainMenu Options Hint1 Hint2 Pause NewGame)
  if(NOT EXISTS ${OUT}/${shot}.png)
    message(FATAL_ERROR "no screenshot ${shot}.png")
  endif()
endforeach()
file(WRITE ${OUT}/second.txt "wait 10f\ntap screen 640 360\nwait until scene is MainMenu timeout 0.5s\n")
execute_process(
  COMMAND ${FENNOW} --headless --data-dir ${OUT}/data --script ${OUT}/second.txt --state-out ${OUT}/second.json
          --log ${OUT}/second.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a tap did not skip the splash on the second start: exit ${status}; see ${OUT}/second.log")
endif()
