# The hero's run: walk to the map post, open the map, travel to the Field, open and leave the
# tea book; then the state file must say where he is and that he may move again.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(hero_map_book SCENE HeroTest SCRIPT ${SCRIPTS}/hero_map_book.txt)
e2e_expect(scene HeroTestField)
e2e_expect(locations Field 2)
e2e_expect(hero position 0 -400)
e2e_expect(hero position 1 -160)
e2e_expect(hero movementEnabled ON)
e2e_expect(hero animatorState Idle)
e2e_expect_files(${OUT}/book.png)
