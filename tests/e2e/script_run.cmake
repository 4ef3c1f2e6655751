# Runs input scripts through the real executable, headless, and checks how each run ends.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)

function(run name script expected_status)
  e2e_run(${name} SCENE EngineSmoke SCRIPT ${script} STATUS ${expected_status})
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_in log text what)
  string(FIND "${log}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${what}: the log lacks '${text}':\n${log}")
  endif()
endfunction()

# 1. The script ends the run: no --frames needed, exit 0, the screenshot is a PNG.
run(smoke ${SCRIPTS}/smoke_screenshot.txt 0)
expect_in("${log}" "[Script] smoke script done" "smoke")
if(NOT EXISTS ${OUT}/smoke.png)
  message(FATAL_ERROR "smoke: no screenshot at ${OUT}/smoke.png")
endif()
file(READ ${OUT}/smoke.png head LIMIT 4 HEX)
if(NOT head STREQUAL "89504e47")
  message(FATAL_ERROR "smoke: the screenshot is not a PNG (${head})")
endif()
file(READ ${OUT}/smoke.json state)
string(JSON frame GET "${state}" frame)
if(frame GREATER 200)
  message(FATAL_ERROR "smoke: the run went on for ${frame} frames after the script ended")
endif()

# 2. A wait that times out fails the run with the line and its text.
run(timeout ${SCRIPTS}/wait_times_out.txt 4)
expect_in("${log}" "wait_times_out.txt:3: 'wait until scene is NoSuchPlace timeout 12 frames': timed out after 12 frames" "timeout")
string(FIND "${log}" "never reached" reached)
if(NOT reached EQUAL -1)
  message(FATAL_ERROR "timeout: the script went on after its failed wait")
endif()

file(READ ${OUT}/timeout.json state)
string(JSON line GET "${state}" script line)
string(JSON failure GET "${state}" script failure)
if(NOT line EQUAL 3 OR failure STREQUAL "")
  message(FATAL_ERROR "timeout: the state file does not name the failed step:\n${state}")
endif()

# 3. Bad lines are reported, each with its line, before any frame runs.
run(bad ${SCRIPTS}/bad_lines.txt 5)
expect_in("${log}" "bad_lines.txt:1: 'wait 2 parsecs': unknown unit 'parsecs'" "bad lines")
expect_in("${log}" "bad_lines.txt:2: 'press NoSuchAction': no input action named 'NoSuchAction'" "bad lines")
string(FIND "${log}" "loaded" ran)
if(NOT ran EQUAL -1)
  message(FATAL_ERROR "bad lines: the game started although the script was bad:\n${log}")
endif()
