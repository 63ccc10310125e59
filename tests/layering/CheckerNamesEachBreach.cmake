# SPDX-License-Identifier: MIT
# cmake -DCHECKER=<CheckLayering.cmake> -DWORK_DIR=<scratch> -P CheckerNamesEachBreach.cmake
#
# Runs the layering check on a small tree that keeps its layers, then on copies that each add
# one breach: the clean tree must pass, and each copy must fail naming exactly its one line.

# The clean tree: includes that are allowed, including commented-out and downward ones.
set(CLEAN_FILES
    "engine/base/Clock.h|"
    "engine/nodes/Node.cpp|#include \"engine/base/Clock.h\"\n#include \"engine/core/Director.h\"\n#include <tinyxml.h>"
    "engine/core/Director.h|"
    "engine/core/Director.cpp|#include \"engine/platform/GLView.h\""
    "engine/platform/GLView.h|"
    "game/data/XmlCache.h|"
    "game/menus/WelcomLayer.h|"
    "game/menus/WelcomLayer.cpp|#include \"battle/BattleLayer.h\"\n#include \"../state/DataManager.h\""
    "game/battle/BattleLayer.h|"
    "game/battle/BattleLayer.cpp|#include \"state/DataManager.h\"\n#include \"data/XmlCache.h\""
    "game/state/DataManager.h|"
    "game/state/DataManager.cpp|#include \"state/DataManager.h\"\n#include \"data/XmlCache.h\"\n#include \"engine/base/Clock.h\"\n// #include <SDL.h> is the engine's business\n#include <cstdlib>")

# One breach a row: <file>|<include line>|<reason the checker gives>.
set(BREACHES
    "game/shell/Window.cpp|#include <SDL.h>|the game reaches SDL only through the engine"
    "game/ui/Picture.h|#include \"SDL_image.h\"|the game reaches SDL only through the engine"
    "game/ui/Mixer.cpp|#  include <SDL2/SDL_mixer.h>|the game reaches SDL only through the engine"
    "engine/nodes/Sprite.cpp|#include \"game/battle/BattleLayer.h\"|the engine knows nothing of the game"
    "engine/ui/Widget.cpp|#include \"../../game/menus/WelcomLayer.h\"|the engine knows nothing of the game"
    "engine/ui/Menu.cpp|#include \"menus/WelcomLayer.h\"|the engine knows nothing of the game"
    "engine/nodes/Sprite.cpp|#include \"engine/platform/GLView.h\"|only the frame loop's core and the host program reach the platform layer"
    "engine/audio/Mixer.cpp|#include \"../platform/GLView.h\"|only the frame loop's core and the host program reach the platform layer"
    "game/state/Save.cpp|#include \"battle/BattleLayer.h\"|game/state includes only the folders below it"
    "game/rewards/World.h|#include \"../menus/WelcomLayer.h\"|game/rewards includes only the folders below it"
    "game/battle/Gesture.cpp|#include \"menus/WelcomLayer.h\"|game/battle includes only the folders below it"
    "game/data/XmlCache.cpp|#include \"state/DataManager.h\"|game/data includes only the folders below it"
    "game/kit/Signal.h|#include \"data/XmlCache.h\"|game/kit includes only the folders below it")

# A folder on no floor: its code is in no library.
set(STRAY_FOLDER "game/extras")

function(write_tree dir)
  file(REMOVE_RECURSE "${dir}")
  foreach(entry IN LISTS CLEAN_FILES)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} path)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    file(WRITE "${dir}/${path}" "${text}\n")
  endforeach()
endfunction()

function(run_checker dir rc_out text_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${dir} -P ${CHECKER} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(${rc_out} "${rc}" PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")

write_tree("${WORK_DIR}/clean")
run_checker("${WORK_DIR}/clean" rc text)
if(NOT rc EQUAL 0)
  string(APPEND failures "the clean tree failed:\n${text}\n")
endif()

set(index 0)
foreach(breach IN LISTS BREACHES)
  string(REPLACE "|" ";" fields "${breach}")
  list(GET fields 0 path)
  list(GET fields 1 line)
  list(GET fields 2 why)
  math(EXPR index "${index} + 1")
  set(tree "${WORK_DIR}/breach${index}")
  write_tree("${tree}")
  file(APPEND "${tree}/${path}" "${line}\n")
  run_checker("${tree}" rc text)
  string(STRIP "${line}" shown)
  string(FIND "${text}" "${path}: ${shown}: ${why}" named)
  string(FIND "${text}" "1 include(s) cross a layer" counted)
  if(rc EQUAL 0 OR named EQUAL -1 OR counted EQUAL -1)
    string(APPEND failures "${path} with '${line}' (exit ${rc}):\n${text}\n")
  endif()
endforeach()

write_tree("${WORK_DIR}/stray")
file(WRITE "${WORK_DIR}/stray/${STRAY_FOLDER}/Thing.cpp" "")
run_checker("${WORK_DIR}/stray" rc text)
string(FIND "${text}" "${STRAY_FOLDER}: holds code but stands on no floor" named)
if(rc EQUAL 0 OR named EQUAL -1)
  string(APPEND failures "${STRAY_FOLDER} (exit ${rc}):\n${text}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
