# The first chapter end to end, headless, with scripted input only. Each run starts from a fresh
# save (a new game) unless it continues the one before; the state file's flags are checked.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
file(MAKE_DIRECTORY ${OUT}/docs/screenshots)

# 1. Beats 1-5: the intro skipped, the tutorial, the book, the door, Otto, the gears solved, Otto's
#    thanks with the map and lemon verbena, the map post opening and the map.
e2e_run(chapter SCENE Intro SCRIPT ${SCRIPTS}/chapter1.txt WORKDIR ${SHOTS})
foreach(flag tutorialSeen hasBook ottoAskedHelp lemon_verbena hasTownMap ottoThanked)
  e2e_expect(flags ${flag} 1)
endforeach()
e2e_expect(flags ottoGoHome 2)
e2e_expect(locations Field 1)
e2e_expect(locations Marketplace 1)
e2e_expect(locations FennowHouse 2)
e2e_expect(locations WestForest 2)
e2e_expect(scene WestForest)

# 2. The intro watched to its end, the gears given up (the script waits for ottoGoHome 1), Otto
#    asked again and the gears solved on the second try.
e2e_run(retry SCENE Intro SCRIPT ${SCRIPTS}/chapter1_retry.txt WORKDIR ${SHOTS})
e2e_expect(flags ottoAskedHelp 1)
e2e_expect(flags ottoGoHome 2)
e2e_expect(flags ottoThanked 0)

# 3. Quitting in Otto's house and choosing Continue from the main menu puts the hero back there.
file(WRITE ${OUT}/quit.txt "wait until scene is OttoHouse timeout 5 s\nwait 1 s\n")
e2e_run(quit SCENE OttoHouse SCRIPT ${OUT}/quit.txt DATA data-continue)
e2e_expect(lastScene OttoHouse)
file(WRITE ${OUT}/continue.txt "wait until scene is MainMenu timeout 10 s\nwait 2 s\npress confirm\nwait until scene is OttoHouse timeout 10 s\nwait 1 s\n")
e2e_run(continue SCENE MainMenu SCRIPT ${OUT}/continue.txt DATA data-continue)
e2e_expect(scene OttoHouse)

# 4. The whole chapter by touch alone (tests/e2e/chapter1_touch.txt): splash, menu and hints, the
#    intro, every inspectable of the house, the forest, Otto, the gears by finger, Otto's thanks and
#    his next idle lines, the map and a trip home on it, pause, quit and Continue. Its waits check
#    the texts on screen, the hero's pose and that no on-screen control covers him on arrival.
e2e_run(touch SCENE Splash SCRIPT ${SCRIPTS}/chapter1_touch.txt WORKDIR ${SHOTS})
foreach(flag tutorialSeen hasBook ottoAskedHelp lemon_verbena hasTownMap ottoThanked)
  e2e_expect(flags ${flag} 1)
endforeach()
e2e_expect(flags ottoGoHome 2)
e2e_expect(scene FennowHouse)
e2e_expect(lastScene FennowHouse)
e2e_expect(hero animatorState Idle)
e2e_expect(hero movementEnabled ON)
e2e_expect_log("[Script] chapter one by touch: home again")
