# The first chapter end to end, headless, with scripted input only. Each run starts from a fresh
# save (a new game) unless it continues the one before; the state file's flags are checked.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/docs/screenshots)

function(run name scene script data)
  string(TIMESTAMP t0 "%s")
  execute_process(
    COMMAND ${FENNOW} --headless --scene ${scene} --data-dir ${OUT}/${data} --script ${script}
            --state-out ${OUT}/${name}.json --log ${OUT}/${name}.log
    WORKING_DIRECTORY ${SHOTS}
    RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
  string(TIMESTAMP t1 "%s")
  math(EXPR took "${t1} - ${t0}")
  message(STATUS "${name}: ${took} s")
  if(NOT status EQUAL 0)
    file(READ ${OUT}/${name}.log log)
    message(FATAL_ERROR "${name}: exit ${status}\n${log}")
  endif()
  if(took GREATER 20)
    message(FATAL_ERROR "${name}: took ${took} s, more than 20 s")
  endif()
  file(READ ${OUT}/${name}.json state)
  set(state "${state}" PARENT_SCOPE)
endfunction()

function(expect_top state name value)
  string(JSON got ERROR_VARIABLE e GET "${state}" ${name})
  if(NOT got STREQUAL "${value}")
    message(FATAL_ERROR "${name} is '${got}', expected '${value}' ${e}")
  endif()
endfunction()

function(expect state section name value)
  string(JSON got ERROR_VARIABLE e GET "${state}" ${section} ${name})
  if(NOT got STREQUAL "${value}")
    message(FATAL_ERROR "${section}.${name} is '${got}', expected '${value}' ${e}")
  endif()
endfunction()

# 1. Beats 1-5: the intro skipped, the tutorial, the book, the door, Otto, the gears solved, Otto's
#    thanks with the map and lemon verbena, the map post opening and the map.
run(chapter Intro ${SCRIPTS}/chapter1.txt data-chapter)
foreach(flag tutorialSeen hasBook ottoAskedHelp lemon_verbena hasTownMap ottoThanked)
  expect("${state}" flags ${flag} 1)
endforeach()
expect("${state}" flags ottoGoHome 2)
expect("${state}" locations Field 1)
expect("${state}" locations Marketplace 1)
expect("${state}" locations FennowHouse 2)
expect("${state}" locations WestForest 2)
expect_top("${state}" scene WestForest)

# 2. The intro watched to its end, the gears given up (the script waits for ottoGoHome 1), Otto
#    asked again and the gears solved on the second try.
run(retry Intro ${SCRIPTS}/chapter1_retry.txt data-retry)
expect("${state}" flags ottoAskedHelp 1)
expect("${state}" flags ottoGoHome 2)
expect("${state}" flags ottoThanked 0)

# 3. Quitting in Otto's house and choosing Continue from the main menu puts the hero back there.
file(WRITE ${OUT}/quit.txt "wait until scene is OttoHouse timeout 5 s\nwait 1 s\n")
run(quit OttoHouse ${OUT}/quit.txt data-continue)
expect_top("${state}" lastScene OttoHouse)
file(WRITE ${OUT}/continue.txt "wait until scene is MainMenu timeout 10 s\nwait 2 s\npress confirm\nwait until scene is OttoHouse timeout 10 s\nwait 1 s\n")
run(continue MainMenu ${OUT}/continue.txt data-continue)
expect_top("${state}" scene OttoHouse)
