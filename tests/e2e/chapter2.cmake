# The second chapter end to end, headless, with scripted input only, from the save the first
# chapter's script leaves (the fixture chapter2_start): the coffee rush by keys, Wren's stall
# and the stamps by touch, four teas, the plaza open and three new places on the map.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
file(MAKE_DIRECTORY ${OUT}/docs/screenshots)

e2e_run(chapter SCENE WestForest SCRIPT ${SCRIPTS}/chapter2.txt FIXTURE chapter2_start WORKDIR ${SHOTS})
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

# Another way: the coffee cart left through its menu first (the book and pause buttons work in
# the Field again), then won; the run stops in the Field, which is quitting; Continue from the
# main menu brings the hero back there and on to the marketplace.
e2e_run(detour SCENE WestForest SCRIPT ${SCRIPTS}/chapter2_detour.txt FIXTURE chapter2_start DATA data-detour
        WORKDIR ${SHOTS})
foreach(flag coffeeCartComplete basics_a postCoffeeCart plazaOpen)
  e2e_expect(flags ${flag} 1)
endforeach()
e2e_expect(lastScene Field)
e2e_expect_log("[Script] detour: the rush won on the second try")
e2e_run(continue SCENE MainMenu SCRIPT ${SCRIPTS}/chapter2_continue.txt DATA data-detour)
e2e_expect(scene Marketplace)
e2e_expect(flags basics_a 1)
e2e_expect(locations Lagoon 1)
e2e_expect_log("[Script] continue: on to the marketplace")

# The same marketplace, Wren's stall packed with the steered pointer (stick and Confirm).
e2e_run(pointer SCENE Marketplace SCRIPT ${SCRIPTS}/chapter2_pointer.txt DATA data-detour)
e2e_expect(flags stallComplete 1)
e2e_expect(scene Marketplace)
e2e_expect_log("[Script] pointer: the stall packed with the stick and Confirm")
