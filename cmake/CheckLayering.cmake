# SPDX-License-Identifier: MIT
# cmake -DROOT=<source tree> -P CheckLayering.cmake
#
# Fails, naming each offending include line, when a folder includes what its layer must not
# see. The build already hides the repository root from the engine and the game; this also
# catches what a relative path ("../../game/...") or another spelling would still reach.
#
# An include is checked against every place the compilers of this tree could find it: the
# including file's own folder, the repository root and game/ (the game's include directory).
cmake_minimum_required(VERSION 3.16)  # IN_LIST
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayering.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/GameFloors.cmake)

# One rule a row: <folders>|<forbidden: folders, or SDL>|<why>, folders relative to the root
# and separated by commas.
set(RULES
    "game|SDL|the game reaches SDL only through the engine"
    "engine|game|the engine knows nothing of the game"
    "engine/base,engine/actions,engine/sched,engine/nodes,engine/ui,engine/input,engine/audio,engine/layout|engine/platform|only the frame loop's core and the host program reach the platform layer")

# The game's floors: each folder may include only the folders below it.
set(above "")
set(floors ${GAME_FLOORS})
list(REVERSE floors)
foreach(floor IN LISTS floors)
  if(above)
    list(JOIN above "," forbidden)
    list(APPEND RULES "game/${floor}|${forbidden}|game/${floor} includes only the folders below it")
  endif()
  list(APPEND above "game/${floor}")
endforeach()

set(SDL_HEADER_REGEX "^(SDL2/)?SDL[A-Za-z0-9_]*\\.h$")

# Sets <out> to the files (absolute, normalised) that the include <name> in <file> may reach.
function(reachable_files out file name)
  get_filename_component(dir "${file}" DIRECTORY)
  set(found "")
  foreach(base "${dir}" "${ROOT}" "${ROOT}/game")
    get_filename_component(candidate "${base}/${name}" ABSOLUTE)
    if(EXISTS "${candidate}")
      list(APPEND found "${candidate}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE when the include <name> in <file> breaks <forbidden>.
function(breaks out file name forbidden)
  set(hit FALSE)
  if(forbidden STREQUAL "SDL")
    if(name MATCHES "${SDL_HEADER_REGEX}")
      set(hit TRUE)
    endif()
  else()
    reachable_files(targets "${file}" "${name}")
    string(REPLACE "," ";" folders "${forbidden}")
    foreach(target IN LISTS targets)
      foreach(folder IN LISTS folders)
        string(FIND "${target}/" "${ROOT}/${folder}/" at)
        if(at EQUAL 0)
          set(hit TRUE)
        endif()
      endforeach()
    endforeach()
  endif()
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

set(breaches 0)

# A folder of the game that stands on no floor is in no library: its code would not be built.
file(GLOB game_entries LIST_DIRECTORIES true "${ROOT}/game/*")
foreach(entry IN LISTS game_entries)
  get_filename_component(folder "${entry}" NAME)
  if(IS_DIRECTORY "${entry}" AND NOT folder IN_LIST GAME_FLOORS)
    file(GLOB_RECURSE held "${entry}/*.h" "${entry}/*.cpp")
    if(held)
      message(NOTICE "game/${folder}: holds code but stands on no floor of cmake/GameFloors.cmake")
      math(EXPR breaches "${breaches} + 1")
    endif()
  endif()
endforeach()
foreach(rule IN LISTS RULES)
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 checked)
  list(GET fields 1 forbidden)
  list(GET fields 2 why)
  string(REPLACE "," ";" checked "${checked}")
  set(sources "")
  foreach(folder IN LISTS checked)
    file(GLOB_RECURSE found "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp"
         "${ROOT}/${folder}/*.cc" "${ROOT}/${folder}/*.inl")
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  foreach(file IN LISTS sources)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(name "${CMAKE_MATCH_1}")
      breaks(hit "${file}" "${name}" "${forbidden}")
      if(hit)
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        string(STRIP "${line}" line)
        message(NOTICE "${shown}: ${line}: ${why}")
        math(EXPR breaches "${breaches} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(breaches GREATER 0)
  message(FATAL_ERROR "${breaches} include(s) cross a layer")
endif()
message(STATUS "Layering kept")
