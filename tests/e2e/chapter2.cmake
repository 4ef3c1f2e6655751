# The second chapter end to end, headless, with scripted input only, from the save the first
# chapter's script leaves (the fixture chapter2_start): the coffee rush by keys, Wren's stall
# and the stamps by touch, four teas, the plaza open and three new places on the map.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
file(MAKE_DIRECTORY ${OUT}/docs/screenshots)

# (ERRORS_OK: the tea pages log that their fader has nothing to fade, as in the first chapter.)
e2e_run(chapter SCENE WestForest SCRIPT ${SCRIPTS}/chapter2.txt FIXTURE chapter2_start WORKDIR ${SHOTS} ERRORS_OK)
foreach(flag basics_a lemon_balm honey lemon_verbena coffeeCartComplete postCoffeeCart plazaOpen stallComplete postStall
        talkedToWren hasOrderList)
  e2e_expect(flags ${flag} 1)
endforeach()
e2e_expect(flags stampPuzzle 2)
foreach(place Plaza Theater Lagoon)
  e2e_expect(locations ${place} 1)
endforeach()
e2e_expect(locations Field 2)
e2e_expect(locations Marketplace 2)
e2e_expect(scene PostOffice)
e2e_expect(lastScene PostOffice)
e2e_expect_log("[Script] chapter two: four teas")
