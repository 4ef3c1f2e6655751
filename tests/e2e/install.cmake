# The installed game: `cmake --install` into a temporary prefix, then the installed binary runs
# from another folder, as a user who cannot write to the prefix (nobody, when the test runs as
# root), headless and in a window of SDL's dummy video driver. It finds its data beside itself,
# writes the screenshot where it was asked, keeps the save and preferences in the XDG data
# folder and writes nothing inside the prefix. The desktop entry and the metainfo validate.
# -DBUILD=<build dir>
cmake_minimum_required(VERSION 3.25)

if(DEFINED ENV{TMPDIR})
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 8 tag)
set(WORK "${temp}/fennow-install-${tag}")
set(PREFIX "${WORK}/prefix")
set(RUN "${WORK}/elsewhere")
set(XDG "${WORK}/xdg")
set(APP org.fennow.Fennow)

# The prefix as a player meets it, and back as its owner keeps it.
macro(prefix_permissions write)
  if(IS_DIRECTORY "${PREFIX}")
    set(w "")
    if(${write})
      set(w OWNER_WRITE)
    endif()
    file(CHMOD_RECURSE "${PREFIX}" PERMISSIONS OWNER_READ ${w} GROUP_READ WORLD_READ
         DIRECTORY_PERMISSIONS OWNER_READ ${w} OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(CHMOD "${PREFIX}/bin/fennow" PERMISSIONS OWNER_READ ${w} OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
  endif()
endmacro()
macro(fail why)
  prefix_permissions(TRUE)
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "${why}")
endmacro()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}\n${err}")
endif()

foreach(f bin/fennow share/fennow/scenes/FennowHouse.json share/fennow/sprites/icon/fennow_icon.svg
          share/applications/${APP}.desktop share/metainfo/${APP}.metainfo.xml share/man/man6/fennow.6.gz
          share/icons/hicolor/scalable/apps/${APP}.svg share/icons/hicolor/16x16/apps/${APP}.png
          share/icons/hicolor/48x48/apps/${APP}.png share/icons/hicolor/256x256/apps/${APP}.png)
  if(NOT EXISTS "${PREFIX}/${f}")
    fail("not installed: ${f}")
  endif()
endforeach()
if(EXISTS "${PREFIX}/share/fennow/ART.md")
  fail("the art notes are for developers, not for the installed data")
endif()

# Every path and every file's hash under the prefix.
function(snapshot out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${PREFIX}/*")
  list(SORT entries)
  set(lines)
  foreach(e ${entries})
    if(IS_DIRECTORY "${e}")
      list(APPEND lines "${e}/")
    else()
      file(SHA256 "${e}" h)
      list(APPEND lines "${e} ${h}")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
snapshot(before)

# A player's folders, writable by whoever runs the game; the prefix stays as installed (only
# its owner may write there).
file(MAKE_DIRECTORY "${RUN}" "${XDG}" "${WORK}/home")
file(CHMOD "${RUN}" "${XDG}" "${WORK}/home" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
file(CHMOD "${WORK}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
# Root may write anywhere: the game then runs as nobody. Anyone else loses the write bits.
set(as_player)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(SETPRIV setpriv)
if(uid STREQUAL "0" AND SETPRIV)
  set(as_player ${SETPRIV} --reuid=nobody --regid=nogroup --clear-groups)
endif()
prefix_permissions(FALSE)
set(player_env --unset=FENNOW_ASSETS --unset=XDG_DATA_HOME "HOME=${WORK}/home" "XDG_DATA_HOME=${XDG}"
    "TMPDIR=${WORK}/home")

# play(NAME [VAR=VALUE]... COMMAND...): runs the command in the player's folder and environment.
function(play name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${player_env} ${ARGN}
                  WORKING_DIRECTORY "${RUN}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${name}_rc "${rc}" PARENT_SCOPE)
  set(${name}_log "${out}${err}" PARENT_SCOPE)
endfunction()

# Headless: the scene loads from the installed data and the screenshot lands in the working folder.
play(headless ${as_player} "${PREFIX}/bin/fennow" --headless --scene FennowHouse --frames 30
     --screenshot shot.png --state-out state.json)
if(NOT headless_rc EQUAL 0)
  fail("the installed game failed headless (${headless_rc}):\n${headless_log}")
endif()
if(NOT EXISTS "${RUN}/shot.png" OR NOT EXISTS "${RUN}/state.json")
  fail("no screenshot or state file in the working folder:\n${headless_log}")
endif()
file(READ "${RUN}/state.json" state)
string(JSON scene GET "${state}" scene)
if(NOT scene STREQUAL "FennowHouse")
  fail("the installed game is in '${scene}', not FennowHouse")
endif()

# In a window: the preferences and the save go to the XDG data folder.
play(window SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${as_player} "${PREFIX}/bin/fennow"
     --scene FennowHouse --frames 30)
if(NOT window_rc EQUAL 0)
  fail("the installed game failed in a window (${window_rc}):\n${window_log}")
endif()
foreach(f fennow.pref fennow.save)
  if(NOT EXISTS "${XDG}/fennow/${f}")
    fail("${f} is not in the XDG data folder ${XDG}/fennow:\n${window_log}")
  endif()
endforeach()

# The data folder can be named: a folder without the game's data fails the first scene.
play(override "FENNOW_ASSETS=${WORK}/home" ${as_player} "${PREFIX}/bin/fennow" --headless --scene FennowHouse)
if(override_rc EQUAL 0)
  fail("FENNOW_ASSETS pointing at an empty folder still found the scene")
endif()

prefix_permissions(TRUE)
snapshot(after)
if(NOT before STREQUAL after)
  fail("the game wrote inside its install prefix")
endif()

foreach(tool desktop-file-validate appstreamcli)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    fail("${tool} is missing: run tools/setup")
  endif()
endforeach()
execute_process(COMMAND ${found_desktop-file-validate} "${PREFIX}/share/applications/${APP}.desktop"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  fail("the desktop entry does not validate:\n${out}${err}")
endif()
execute_process(COMMAND ${found_appstreamcli} validate --no-net --explain "${PREFIX}/share/metainfo/${APP}.metainfo.xml"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("the metainfo does not validate:\n${out}${err}")
endif()

file(REMOVE_RECURSE "${WORK}")
