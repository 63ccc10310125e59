# cmake -DROOT=<source tree> -P CheckLayering.cmake
#
# Fails, naming each offending include line, when a folder includes what its layer must not
# see. The build already hides the repository root from the engine and the game; this also
# catches what a relative path ("../../game/...") or another spelling would still reach.
#
# An include is checked against every place the compilers of this tree could find it: the
# including file's own folder, the repository root and game/ (the game's include directory).
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayering.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# One rule a row: <folders>|<forbidden: folders, or SDL>|<why>, folders relative to the root
# and separated by commas.
set(RULES
    "game|SDL|the game reaches SDL only through the engine"
    "engine|game|the engine knows nothing of the game"
    "engine/base,engine/actions,engine/sched,engine/nodes,engine/ui,engine/input,engine/audio,engine/layout|engine/platform|only the frame loop's core and the host program reach the platform layer"
    "game/state,game/rewards|game/menus,game/battle|state and rewards are below the screens")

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
