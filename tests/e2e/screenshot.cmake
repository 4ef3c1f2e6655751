# Runs a drawing scene headless through the real executable and checks it wrote a PNG of the
# design size.
include(${CMAKE_CURRENT_LIST_DIR}/e2e.cmake)
e2e_run(shot SCENE RenderSmoke DATA data ARGS --frames 20 --screenshot ${OUT}/shot.png)
e2e_expect_files(${OUT}/shot.png)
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
