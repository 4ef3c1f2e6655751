# The conversation test scene played headless through the real executable: the whole walk from
# the first character to the door, and a run that stops with the first bubble open.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run name)
  file(READ ${SCRIPTS}/${name}.txt text)
  string(REPLACE "\${OUT}" "${OUT}" text "${text}")
  file(WRITE ${OUT}/${name}.txt "${text}")
  execute_process(
    COMMAND ${FENNOW} --headless --scene ConversationTest --data-dir ${OUT}/data-${name} --script ${OUT}/${name}.txt
            --state-out ${OUT}/${name}.json --log ${OUT}/${name}.log
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(READ ${OUT}/${name}.log log)
    message(FATAL_ERROR "${name}: exit ${status}\n${log}")
  endif()
  file(READ ${OUT}/${name}.json state)
  set(state "${state}" PARENT_SCOPE)
endfunction()

function(expect json_path expected)
  string(JSON got GET "${state}" ${json_path})
  if(NOT got STREQUAL "${expected}")
    message(FATAL_ERROR "${json_path}: '${got}', expected '${expected}'")
  endif()
endfunction()

# Stopped while the first line is shown: the state names the conversation, speaker and text.
run(conversation_open)
expect("dialogue;id" "mira_hello")
expect("dialogue;speaker" "米拉")
expect("dialogue;text" "你好呀，芬诺！今天风好轻。")
expect("dialogue;typing" "OFF")

# The whole run: the flag sentence was saved, no conversation is left open, the door was used.
run(conversation)
expect("flags;placeholderDone" "1")
expect("dialogue" "")
expect("scene" "CoreSmoke")
foreach(shot mira_hello tea_picture teapot juno_tea at_door)
  if(NOT EXISTS ${OUT}/${shot}.png)
    message(FATAL_ERROR "no screenshot ${shot}.png")
  endif()
endforeach()
