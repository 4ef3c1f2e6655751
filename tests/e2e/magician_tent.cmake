# The magician's tent searched to the end twice through the real input path: once with the mouse
# only, once with the keys only (Space for the card, the movement keys and Confirm for the
# pointer). Both read the two closing descriptions and leave the tent.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)

e2e_run(tent_mouse SCENE MagicianTentMinigame SCRIPT ${SCRIPTS}/tent_mouse.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] tent searched by mouse")
e2e_expect(scene Marketplace)
e2e_expect_files(${OUT}/tent_search.png ${OUT}/tent_one_left.png ${OUT}/tent_sleepy.png)

e2e_run(tent_keys SCENE MagicianTentMinigame SCRIPT ${SCRIPTS}/tent_keys.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] tent searched by keys")
e2e_expect(scene Marketplace)

# The carpet store, with a finger: every carpet falls, the flag is written and the shop closes.
e2e_run(carpets_touch SCENE CarpetStoreMinigame SCRIPT ${SCRIPTS}/carpets_touch.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] carpets dusted by touch")
e2e_expect(flags carpetGameComplete 1)
e2e_expect(scene Marketplace)
e2e_expect_files(${OUT}/carpets_flying.png ${OUT}/carpets_done.png)

# The carpet store on the keys: the steered crosshair and Confirm bring every carpet down.
e2e_run(carpets_keys SCENE CarpetStoreMinigame SCRIPT ${SCRIPTS}/carpets_keys.txt FIXTURE chapter2_start ERRORS_OK)
e2e_expect_log("[Script] carpets dusted by keys")
e2e_expect(flags carpetGameComplete 1)
e2e_expect(scene Marketplace)
