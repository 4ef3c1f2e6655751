# The minigames played through the real input path, each way out of them: the gears solved with
# fingers and the mouse, given up with their exit button, left through their menu, and the game
# quit in the middle and continued; the stand-in minigame completes on its own. Every way back to
# the world brings the on-screen tea-book and pause buttons back.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)

# The on-screen controls are the world's again: no minigame override, the book (the saved game
# has it) and the pause button on screen.
function(expect_world_controls)
  e2e_expect(controls overridden OFF)
  e2e_expect(controls teaBook ON)
  e2e_expect(controls pause ON)
  e2e_expect(controls stick ON)
endfunction()

# Won: screenshots gears_board.png and gears_solved.png land in the test folder.
e2e_run(gears_solve SCENE GearsMinigame SCRIPT ${SCRIPTS}/gears_solve.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] gears solved")
e2e_expect(flags ottoGoHome 2)
e2e_expect(scene WestForest)
expect_world_controls()

# Given up with the board's exit button.
e2e_run(gears_give_up SCENE GearsMinigame SCRIPT ${SCRIPTS}/gears_give_up.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect(flags ottoGoHome 1)
e2e_expect(scene WestForest)
expect_world_controls()

# Left through the menu, opened by Esc, the on-screen button and the pad.
e2e_run(gears_menu SCENE GearsMinigame SCRIPT ${SCRIPTS}/gears_menu.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] left through the menu")
e2e_expect(scene WestForest)
e2e_expect_null(minigameMenu)
expect_world_controls()
e2e_expect_files(${OUT}/gears_menu.png)

# Quit in the middle of the board; Continue from the main menu goes back to the forest.
file(WRITE ${OUT}/quit.txt "wait until scene is GearsMinigame timeout 5 s\nwait 1.3 s\npress Confirm\nwait 1 s\nkey press Esc\nwait until minigame is paused timeout 2 s\n")
e2e_run(gears_quit SCENE GearsMinigame SCRIPT ${OUT}/quit.txt FIXTURE chapter2_start DATA data-quit ERRORS_OK)
e2e_expect(controls overridden ON)
file(WRITE ${OUT}/continue.txt "wait until scene is MainMenu timeout 10 s\nwait 2 s\npress confirm\nwait until scene is WestForest timeout 10 s\nwait 1 s\n")
e2e_run(gears_continue SCENE MainMenu SCRIPT ${OUT}/continue.txt DATA data-quit ERRORS_OK)
e2e_expect(scene WestForest)
expect_world_controls()

# The stand-in minigame completes by itself.
e2e_run(minigame_placeholder SCENE MinigamePlaceholder SCRIPT ${SCRIPTS}/minigame_placeholder.txt)
