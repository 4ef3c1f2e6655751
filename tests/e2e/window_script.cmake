# A script played in a window (SDL's dummy video and audio drivers, real frame times) ends in the
# very state it ends in headless: the script's fixed frame time drives both.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# play(NAME [VAR=VALUE...] [-- OPTION...]): the environment first, then options of the game.
function(play name)
  set(env "")
  set(options "")
  set(into env)
  foreach(a ${ARGN})
    if(a STREQUAL "--")
      set(into options)
    else()
      list(APPEND ${into} ${a})
    endif()
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${FENNOW} ${options} --scene FennowHouse --data-dir ${OUT}/data-${name}
            --script ${SCRIPT} --state-out ${OUT}/${name}.json --log ${OUT}/${name}.log
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${status}; see ${OUT}/${name}.log")
  endif()
  file(READ ${OUT}/${name}.json state)
  set(${name} "${state}" PARENT_SCOPE)
endfunction()

play(headless -- --headless)
play(window SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
string(JSON finished GET "${headless}" script finished)
if(NOT finished)
  message(FATAL_ERROR "the script did not finish headless:\n${headless}")
endif()
if(NOT headless STREQUAL window)
  message(FATAL_ERROR "the window run ended elsewhere than the headless one:\nheadless ${headless}\nwindow ${window}")
endif()
