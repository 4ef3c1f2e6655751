# A scene change that cannot happen never leaves a black screen: the map travels to a place
# whose scene file is damaged (or missing), and the player is given the scene he is in back.
# Only the first scene of a run may fail the run.
#
# -DFENNOW=<binary> -DOUT=<folder> -DSCRIPTS=<tests/e2e/scripts> -DASSETS=<assets>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# A copy of the game's data made of links, except for the files named, which the caller writes.
function(link_tree from to)
  set(own ${ARGN})
  file(MAKE_DIRECTORY ${to})
  file(GLOB entries RELATIVE ${from} ${from}/*)
  foreach(e ${entries})
    set(inside "")
    set(whole FALSE)
    foreach(f ${own})
      if(f STREQUAL e)
        set(whole TRUE)
      elseif(f MATCHES "^${e}/(.*)$")
        list(APPEND inside ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(whole)
      continue()
    elseif(inside)
      link_tree(${from}/${e} ${to}/${e} ${inside})
    else()
      file(CREATE_LINK ${from}/${e} ${to}/${e} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The game's data with the Field's scene damaged or taken away.
function(overlay dir damage)
  link_tree(${ASSETS} ${dir} scenes/HeroTestField.json)
  if(damage STREQUAL "damaged")
    file(READ ${ASSETS}/scenes/HeroTestField.json field)
    string(LENGTH "${field}" length)
    math(EXPR half "${length} / 2")
    string(SUBSTRING "${field}" 0 ${half} field)
    file(WRITE ${dir}/scenes/HeroTestField.json "${field}")
  endif()
endfunction()

foreach(damage damaged missing)
  set(dir ${OUT}/${damage})
  overlay(${dir}/assets ${damage})
  file(READ ${SCRIPTS}/map_travel_fails.txt script)
  string(REPLACE "\${OUT}" "${dir}" script "${script}")
  file(WRITE ${dir}/map_travel_fails.txt "${script}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env FENNOW_ASSETS=${dir}/assets
            ${FENNOW} --headless --scene HeroTest --data-dir ${dir}/data --script ${dir}/map_travel_fails.txt
            --state-out ${dir}/state.json --log ${dir}/run.log
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ ${dir}/run.log log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${damage}: exit ${status}\n${err}\n${log}")
  endif()
  file(READ ${dir}/state.json state)
  string(JSON scene GET "${state}" scene)
  string(JSON curtain GET "${state}" curtain)
  string(JSON moving GET "${state}" hero movementEnabled)
  string(JSON x GET "${state}" hero position 0)
  string(JSON done GET "${state}" script finished)
  if(NOT scene STREQUAL "HeroTest" OR NOT curtain EQUAL 0 OR NOT moving STREQUAL "ON" OR NOT done STREQUAL "ON")
    message(FATAL_ERROR "${damage}: the player was not given his scene back:\n${state}")
  endif()
  if(damage STREQUAL "damaged")
    string(FIND "${log}" "Could not go to the scene 'HeroTestField'" why)
    if(why EQUAL -1)
      message(FATAL_ERROR "${damage}: the log does not say why:\n${log}")
    endif()
  else()
    # The map does not offer a place whose scene does not exist: the press stays on this place
    # and closes the map.
    string(FIND "${log}" "its scene 'HeroTestField' does not exist" why)
    if(why EQUAL -1)
      message(FATAL_ERROR "${damage}: the map offered a place with no scene:\n${log}")
    endif()
  endif()
  # He walked left after it.
  if(NOT x LESS 300)
    message(FATAL_ERROR "${damage}: the hero did not walk on (x ${x}):\n${state}")
  endif()
endforeach()

# A damaged picture and a damaged sound in the gears minigame: it loads, plays to its end (given
# up here) and goes back to the forest; each damaged file is one warning.
set(dir ${OUT}/assets_damaged)
link_tree(${ASSETS} ${dir}/assets sprites/minigames/gears/peg.svg audio/put_1.wav)
file(WRITE ${dir}/assets/sprites/minigames/gears/peg.svg "not a picture at all")
file(WRITE ${dir}/assets/audio/put_1.wav "RIFF not a sound")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env FENNOW_ASSETS=${dir}/assets
          ${FENNOW} --headless --scene GearsMinigame --data-dir ${dir}/data --script ${SCRIPTS}/gears_give_up.txt
          --state-out ${dir}/state.json --log ${dir}/run.log --screenshot ${dir}/last.png
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${dir}/run.log log)
file(READ ${dir}/state.json state)
string(JSON scene GET "${state}" scene)
if(NOT status EQUAL 0 OR NOT scene STREQUAL "WestForest")
  message(FATAL_ERROR "damaged assets: exit ${status}, scene ${scene}\n${err}\n${log}")
endif()
foreach(told "'audio/put_1' is not a readable WAV or OGG file; it plays as silence" "peg.svg (" "draws nothing")
  string(FIND "${log}" "${told}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "damaged assets: the log lacks '${told}':\n${log}")
  endif()
endforeach()
string(REGEX MATCHALL "cannot rasterise[^\n]*peg" rasterised "${log}")
list(LENGTH rasterised times)
if(times GREATER 1)
  message(FATAL_ERROR "damaged assets: the damaged picture was reported ${times} times")
endif()
