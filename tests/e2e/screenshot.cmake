# Runs a drawing scene headless through the real executable and checks it wrote a PNG of the
# design size.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FENNOW} --headless --scene RenderSmoke --frames 20 --data-dir ${OUT}/data --screenshot ${OUT}/shot.png
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fennow exited with ${status}")
endif()
if(NOT EXISTS ${OUT}/shot.png)
  message(FATAL_ERROR "no screenshot was written")
endif()
# PNG signature, then the IHDR chunk: width and height, 4 bytes each, big endian.
file(READ ${OUT}/shot.png head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG (${signature})")
endif()
if(NOT size STREQUAL "00000500000002d0")
  message(FATAL_ERROR "the screenshot is not 1280x720 (${size})")
endif()
