# A save that cannot be written never stops the story: the gears minigame is played to its end
# with the data folder damaged in each way below, and the hero is back in the forest with the
# flag set in memory, the reason in the log, one notice for the player, and the last good save
# (when there was one) untouched on disk.
#
# -DFENNOW=<binary> -DOUT=<folder> -DSCRIPTS=<tests/e2e/scripts> -DINJECT=<fault library>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(check_contains what text fragment)
  string(FIND "${text}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: lacks '${fragment}':\n${text}")
  endif()
endfunction()

# A run that ends with a good save file in <dir>.
function(good_save dir)
  execute_process(COMMAND ${FENNOW} --headless --scene GearsMinigame --data-dir ${dir} --frames 3
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT EXISTS ${dir}/fennow.save)
    message(FATAL_ERROR "could not make a good save in ${dir}")
  endif()
endfunction()

# case: name, script, how the folder is damaged
foreach(case save_is_folder data_is_file full_disk read_only)
  set(dir ${OUT}/${case}/data)
  file(MAKE_DIRECTORY ${OUT}/${case})
  set(env "")
  set(script gears_give_up)
  set(lastGood "")
  if(case STREQUAL "save_is_folder")
    file(MAKE_DIRECTORY ${dir}/fennow.save/inside)
    set(script gears_solve)
  elseif(case STREQUAL "data_is_file")
    file(WRITE ${dir} "not a folder")
  elseif(case STREQUAL "full_disk" OR case STREQUAL "read_only")
    good_save(${dir})
    file(READ ${dir}/fennow.save lastGood)
    if(case STREQUAL "full_disk")
      set(fault full)
    else()
      set(fault readonly)
    endif()
    set(env ${CMAKE_COMMAND} -E env LD_PRELOAD=${INJECT} FENNOW_FAULT_DIR=${dir} FENNOW_FAULT=${fault}
            ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0)
  endif()
  execute_process(
    COMMAND ${env} ${FENNOW} --headless --scene GearsMinigame --data-dir ${dir}
            --script ${SCRIPTS}/${script}.txt --state-out ${OUT}/${case}/state.json --log ${OUT}/${case}/run.log
    WORKING_DIRECTORY ${OUT}/${case}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ ${OUT}/${case}/run.log log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${case}: exit ${status}\n${err}\n${log}")
  endif()
  file(READ ${OUT}/${case}/state.json state)
  string(JSON scene GET "${state}" scene)
  string(JSON goHome GET "${state}" flags ottoGoHome)
  string(JSON failing GET "${state}" saveWriteFailing)
  if(NOT scene STREQUAL "WestForest" OR goHome LESS 1 OR NOT failing STREQUAL "ON")
    message(FATAL_ERROR "${case}: the story did not go on:\n${state}")
  endif()
  check_contains("${case} log" "${log}" "[SaveManager] Could not save game data")
  # Told once, however many changes failed.
  string(REGEX MATCHALL "\\[Notice\\] " told "${log}")
  list(LENGTH told times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "${case}: the player was told ${times} times:\n${log}")
  endif()
  if(NOT lastGood STREQUAL "")
    file(READ ${dir}/fennow.save now)
    if(NOT now STREQUAL lastGood)
      message(FATAL_ERROR "${case}: the last good save changed")
    endif()
  endif()
  if(case STREQUAL "save_is_folder" AND NOT IS_DIRECTORY ${dir}/fennow.save/inside)
    message(FATAL_ERROR "${case}: the folder in the save's place was replaced")
  endif()
  file(GLOB leftovers ${dir}/*.tmp)
  if(leftovers)
    message(FATAL_ERROR "${case}: temporaries left behind: ${leftovers}")
  endif()
endforeach()

# What the player sees: the notice at the top of the first frames of a run that cannot save.
file(WRITE ${OUT}/seen/data "not a folder")
execute_process(
  COMMAND ${FENNOW} --headless --scene GearsMinigame --data-dir ${OUT}/seen/data --frames 40
          --state-out ${OUT}/seen/state.json --screenshot ${OUT}/save_failed_notice.png
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
file(READ ${OUT}/seen/state.json state)
string(JSON visible GET "${state}" notice visible)
string(JSON text GET "${state}" notice text)
if(NOT status EQUAL 0 OR NOT visible STREQUAL "ON" OR text STREQUAL "")
  message(FATAL_ERROR "the notice is not on screen:\n${state}")
endif()
