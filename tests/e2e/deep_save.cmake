# A save of deeply nested arrays (140 KB of brackets) used to overflow the stack at every start and
# every Continue. Now the start names the file and the place, keeps the damaged file aside and
# plays on from the defaults; Continue says the save cannot be read and the menu stays.
#
# -DFENNOW=<binary> -DOUT=<folder> -DSCRIPTS=<tests/e2e/scripts>
file(REMOVE_RECURSE ${OUT})

function(check_contains what text fragment)
  string(FIND "${text}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: lacks '${fragment}':\n${text}")
  endif()
endfunction()

string(REPEAT "[" 70000 open)
string(REPEAT "]" 70000 close)
set(deep "{\"LastScene\": \"WestForest\", \"LastPosition\": ${open}${close}}")

# run: name, extra arguments
foreach(run start continue)
  set(dir ${OUT}/${run}/data)
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/fennow.save "${deep}")
  if(run STREQUAL "start")
    set(args --scene FennowHouse --frames 30)
  else()
    set(args --scene MainMenu --script ${SCRIPTS}/continue_deep_save.txt)
  endif()
  execute_process(
    COMMAND ${FENNOW} --headless ${args} --data-dir ${dir} --state-out ${OUT}/${run}/state.json --log ${OUT}/${run}/run.log
    WORKING_DIRECTORY ${OUT}/${run}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${run}: exit ${status}\n${err}")
  endif()
  file(READ ${OUT}/${run}/run.log log)
  file(READ ${OUT}/${run}/state.json state)
  string(JSON scene GET "${state}" scene)
  if(run STREQUAL "start")
    if(NOT scene STREQUAL "FennowHouse")
      message(FATAL_ERROR "start: the game did not go on in FennowHouse:\n${state}")
    endif()
    check_contains("start log" "${log}" "[SaveManager] Could not load game data from ${dir}/fennow.save: LastPosition[0][0]")
    check_contains("start log" "${log}" "nested deeper than 16 levels")
    # The damaged file is kept as it was; a fresh save takes its place.
    file(READ ${dir}/fennow.save.unreadable kept)
    if(NOT kept STREQUAL deep)
      message(FATAL_ERROR "start: the damaged save was not kept aside as it was")
    endif()
    file(SIZE ${dir}/fennow.save now)
    if(now GREATER 10000)
      message(FATAL_ERROR "start: the save was not written afresh (${now} bytes)")
    endif()
  else()
    if(NOT scene STREQUAL "MainMenu")
      message(FATAL_ERROR "continue: left the menu with a save that cannot be read:\n${state}")
    endif()
    check_contains("continue log" "${log}" "[MainMenuHandler] The save file cannot be parsed: ${dir}/fennow.save: LastPosition[0][0]")
    check_contains("continue log" "${log}" "nested deeper than 16 levels")
    file(READ ${dir}/fennow.save still)
    if(NOT still STREQUAL deep)
      message(FATAL_ERROR "continue: the menu changed the save it could not read")
    endif()
  endif()
endforeach()
