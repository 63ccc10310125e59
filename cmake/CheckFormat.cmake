# SPDX-License-Identifier: MIT
# cmake -DROOT=<source tree> [-DCLANG_FORMAT=<path>] [-DFIX=ON] -P CheckFormat.cmake
#
# Fails, naming each C/C++ file that drifts from the tree's .clang-format. With FIX=ON it
# formats those files in place instead (scripts/format.sh), so the check and the fix always
# read the same list of files.
cmake_minimum_required(VERSION 3.16)
# A clang-format that cannot be run is none.
if(POLICY CMP0109)
  cmake_policy(SET CMP0109 NEW)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> [-DCLANG_FORMAT=<path>] [-DFIX=ON] -P CheckFormat.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The folders that hold the project's own code. Build folders and hidden ones (editor and
# tool caches) may sit inside them and hold copies or generated code.
set(FOLDERS engine game app tools tests bench fuzz)
set(EXTENSIONS h hpp cpp cc c inl)
set(SKIPPED_REGEX "(^|/)(build[^/]*|\\.[^/]*)/")

set(STYLE "${ROOT}/.clang-format")
if(NOT EXISTS "${STYLE}")
  message(FATAL_ERROR "${STYLE} is missing")
endif()
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT clang-format)
  if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is missing (Debian package clang-format; scripts/install-deps.sh installs it)")
  endif()
endif()

set(files "")
foreach(folder IN LISTS FOLDERS)
  set(patterns "")
  foreach(extension IN LISTS EXTENSIONS)
    list(APPEND patterns "${ROOT}/${folder}/*.${extension}")
  endforeach()
  file(GLOB_RECURSE found RELATIVE "${ROOT}" ${patterns})
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "${SKIPPED_REGEX}")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no C/C++ files under ${FOLDERS} of ${ROOT}")
endif()

# One run for the whole tree; one diagnostic a file is enough to name it. Paths stay
# relative to the root so that the diagnostics start with the names we look for.
execute_process(COMMAND "${CLANG_FORMAT}" --style=file:${STYLE} --dry-run --Werror --ferror-limit=1 ${files}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "\n${out}${err}")
set(drifted "")
foreach(file IN LISTS files)
  string(FIND "${report}" "\n${file}:" at)
  if(NOT at EQUAL -1)
    list(APPEND drifted "${file}")
  endif()
endforeach()
if(NOT rc EQUAL 0 AND NOT drifted)
  message(FATAL_ERROR "${CLANG_FORMAT} failed (exit ${rc}):${report}")
endif()

list(LENGTH files checked)
list(LENGTH drifted count)
if(FIX)
  if(drifted)
    execute_process(COMMAND "${CLANG_FORMAT}" --style=file:${STYLE} -i ${drifted} WORKING_DIRECTORY "${ROOT}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${CLANG_FORMAT} -i failed (exit ${rc})")
    endif()
  endif()
  foreach(file IN LISTS drifted)
    message(NOTICE "formatted ${file}")
  endforeach()
  message(STATUS "${count} of ${checked} file(s) formatted")
  return()
endif()

foreach(file IN LISTS drifted)
  message(NOTICE "${file}: not formatted as .clang-format says")
endforeach()
if(drifted)
  message(FATAL_ERROR "${count} of ${checked} file(s) drift from .clang-format; scripts/format.sh formats them in place")
endif()
message(STATUS "Format kept (${checked} files)")
