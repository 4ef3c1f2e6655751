# The conversation test scene played headless through the real executable: the whole walk from
# the first character to the door, and a run that stops with the first bubble open.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)

# Stopped while the first line is shown: the state names the conversation, speaker and text.
e2e_run(conversation_open SCENE ConversationTest SCRIPT ${SCRIPTS}/conversation_open.txt)
e2e_expect(dialogue id mira_hello)
e2e_expect(dialogue speaker "米拉")
e2e_expect(dialogue text "你好呀，芬诺！今天风好轻。")
e2e_expect(dialogue typing OFF)

# The whole run: the flag sentence was saved, no conversation is left open, the door was used.
e2e_run(conversation SCENE ConversationTest SCRIPT ${SCRIPTS}/conversation.txt)
e2e_expect(flags placeholderDone 1)
e2e_expect_null(dialogue)
e2e_expect(scene CoreSmoke)
foreach(shot mira_hello tea_picture teapot juno_tea at_door)
  e2e_expect_files(${OUT}/${shot}.png)
endforeach()
