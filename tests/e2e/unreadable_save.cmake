# A save that cannot be read is not silent: before anything can overwrite it, the main menu copies
# it aside and tells the player where the copy is; a new game then starts fresh beside the copy.
# The next start finds the copy already made. A save that cannot even be copied (a folder in its
# place) is left alone and said so.
#
# -DFENNOW=<binary> -DOUT=<folder> -DSCRIPTS=<tests/e2e/scripts>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
set(damaged "{\"flag_keys\": \"{\\\"list\\\": [\\\"hasBook\\\"")
file(WRITE ${OUT}/data/fennow.save "${damaged}")
file(READ ${SCRIPTS}/unreadable_save.txt script)
string(REPLACE "OUT/" "${OUT}/" script "${script}")
file(WRITE ${OUT}/unreadable_save.txt "${script}")
execute_process(
  COMMAND ${FENNOW} --headless --scene MainMenu --data-dir ${OUT}/data --script ${OUT}/unreadable_save.txt
          --state-out ${OUT}/state.json --log ${OUT}/run.log
  RESULT_VARIABLE status)
file(READ ${OUT}/run.log log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit ${status}\n${log}")
endif()
# Told before the menu took any input, with the copy's path.
string(FIND "${log}" "[ToastMgr] 旧存档读不出来了" told)
string(FIND "${log}" "${OUT}/data/fennow.save.unreadable" where)
string(FIND "${log}" "[Script] the menu is up" menu)
string(FIND "${log}" "[MainMenuHandler] The save file cannot be parsed" noContinue)
if(told EQUAL -1 OR where EQUAL -1 OR NOT told LESS menu OR noContinue EQUAL -1)
  message(FATAL_ERROR "the player was not told, or not first:\n${log}")
endif()
file(READ ${OUT}/data/fennow.save.unreadable copy)
if(NOT copy STREQUAL damaged)
  message(FATAL_ERROR "the copy is not the old save:\n${copy}")
endif()
file(READ ${OUT}/state.json state)
string(JSON scene GET "${state}" scene)
file(READ ${OUT}/data/fennow.save fresh)
string(JSON last GET "${fresh}" LastScene)
if(NOT scene STREQUAL "FennowHouse" OR NOT last STREQUAL "FennowHouse")
  message(FATAL_ERROR "the new game did not start fresh: ${scene}, saved ${last}")
endif()

# The menu again on the same damaged file: the copy made before is named, no second copy.
file(WRITE ${OUT}/again/fennow.save "${damaged}")
file(WRITE ${OUT}/again/fennow.save.unreadable "${damaged}")
execute_process(COMMAND ${FENNOW} --headless --scene MainMenu --data-dir ${OUT}/again --frames 60 --log ${OUT}/again.log
                RESULT_VARIABLE status)
file(READ ${OUT}/again.log log)
string(FIND "${log}" "${OUT}/again/fennow.save.unreadable" named)
if(NOT status EQUAL 0 OR named EQUAL -1 OR EXISTS ${OUT}/again/fennow.save.unreadable.2)
  message(FATAL_ERROR "a second start made a second copy:\n${log}")
endif()

# A folder in the save's place cannot be copied: it stays, and the player hears where it is.
file(MAKE_DIRECTORY ${OUT}/folder/fennow.save/inside)
execute_process(
  COMMAND ${FENNOW} --headless --scene MainMenu --data-dir ${OUT}/folder --frames 120 --log ${OUT}/folder.log
  RESULT_VARIABLE status)
file(READ ${OUT}/folder.log log)
string(FIND "${log}" "[ToastMgr] 旧存档读不出来，也没能另存" told)
if(NOT status EQUAL 0 OR told EQUAL -1 OR NOT IS_DIRECTORY ${OUT}/folder/fennow.save/inside)
  message(FATAL_ERROR "a folder in the save's place: exit ${status}\n${log}")
endif()
