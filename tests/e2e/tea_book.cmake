# The tea book opens in every walkable scene of the first chapter once the hero has it: the run
# starts from the saved game at the start of the second chapter, opens the book with the Book
# key and with the on-screen button, and the state file says it is closed again at the end.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
file(READ ${SCRIPTS}/tea_book_everywhere.txt template)
foreach(scene FennowHouse WestForest OttoHouse)
  string(REPLACE "\${SCENE}" "${scene}" text "${template}")
  file(WRITE ${OUT}/tea_book_${scene}.txt "${text}")
  e2e_run(${scene} SCENE ${scene} SCRIPT ${OUT}/tea_book_${scene}.txt FIXTURE chapter2_start ERRORS_OK)
  e2e_expect_log("[Script] tea book done")
  e2e_expect(scene ${scene})
  e2e_expect(flags hasBook 1)
  e2e_expect(teaBook open OFF)
  e2e_expect(hero movementEnabled ON)
  e2e_expect_files(${OUT}/${scene}_book.png)
endforeach()
