# SPDX-License-Identifier: MIT
# cmake -DCHECKER=<CheckFormat.cmake> -DSTYLE=<.clang-format> -DCLANG_FORMAT=<path> -DWORK_DIR=<scratch>
#       -DRUN=names|fix -P FormatTrees.cmake
#
# Runs the format check on small trees: a clean one (one formatted file, and drifted files
# where the check must not look), then copies that each add one drifted file.
#   names: the clean tree passes; each copy fails naming its one file, and only it.
#   fix:   with every drifted file in one tree, FIX=ON formats exactly those, after which
#          the check passes and the files it must not look at are as they were.
foreach(var CHECKER STYLE CLANG_FORMAT WORK_DIR RUN)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(CLEAN_FILE "game/battle/Battle.cpp")
set(CLEAN_TEXT [=[
#include "battle/Battle.h"

#include <vector>

namespace {
int sum(const std::vector<int>& values) {
    int total = 0;
    for (int v : values) total += v;
    return total;
}
}  // namespace
]=])

# Drifted, but in a build folder, a hidden folder, a folder the check does not cover, or a
# file that is no source.
set(DRIFT "int  f( int *p ){return 0;}\n")
set(SKIPPED_FILES engine/build/Generated.cpp tests/build-asan/Copy.h tools/.cache/Old.cpp docs/Snippet.cpp
                  game/battle/Battle.cpp.orig)

function(write_tree dir)
  file(REMOVE_RECURSE "${dir}")
  file(COPY "${STYLE}" DESTINATION "${dir}")
  file(WRITE "${dir}/${CLEAN_FILE}" "${CLEAN_TEXT}")
  foreach(path IN LISTS SKIPPED_FILES)
    file(WRITE "${dir}/${path}" "${DRIFT}")
  endforeach()
endfunction()

function(run_checker dir rc_out text_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${dir} -DCLANG_FORMAT=${CLANG_FORMAT} ${ARGN} -P ${CHECKER}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_out} "${rc}" PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

# Appends to <failures> when the check of <dir> does not pass counting <count> files.
function(expect_pass dir count what)
  run_checker("${dir}" rc text)
  string(FIND "${text}" "Format kept (${count} files)" kept)
  if(NOT rc EQUAL 0 OR kept EQUAL -1)
    set(failures "${failures}${what} (exit ${rc}):\n${text}\n" PARENT_SCOPE)
  endif()
endfunction()

set(failures "")
set(drifted_paths "")
write_tree("${WORK_DIR}/clean")
expect_pass("${WORK_DIR}/clean" 1 "the clean tree did not pass")
if(RUN STREQUAL "fix")
  write_tree("${WORK_DIR}/fix")
endif()

# One row a drifted file: drifted(<path> <how it drifts> <text>), covering each folder and
# each extension the check reads.
set(case_index 0)
function(drifted path how text)
  if(RUN STREQUAL "fix")
    file(WRITE "${WORK_DIR}/fix/${path}" "${text}")
    set(drifted_paths ${drifted_paths} "${path}" PARENT_SCOPE)
    return()
  endif()
  math(EXPR case_index "${case_index} + 1")
  set(case_index ${case_index} PARENT_SCOPE)
  set(tree "${WORK_DIR}/drift${case_index}")
  write_tree("${tree}")
  file(WRITE "${tree}/${path}" "${text}")
  run_checker("${tree}" rc report)
  string(FIND "${report}" "${path}: not formatted" named)
  string(FIND "${report}" "1 of 2 file(s) drift" counted)
  string(FIND "${report}" "scripts/format.sh" hinted)
  string(FIND "${report}" "${CLEAN_FILE}:" clean_named)
  if(rc EQUAL 0 OR named EQUAL -1 OR counted EQUAL -1 OR hinted EQUAL -1 OR NOT clean_named EQUAL -1)
    set(failures "${failures}${path} with ${how} (exit ${rc}):\n${report}\n" PARENT_SCOPE)
  endif()
endfunction()

drifted(engine/base/Clock.h "an indent of two" [=[
#pragma once

inline int clamp(int x) {
  if (x < 0) return 0;
  return x;
}
]=])
drifted(game/state/Save.cpp "the pointer star on the name" [=[
#include <cstddef>

std::size_t length(const char *text) {
    std::size_t n = 0;
    while (text[n]) ++n;
    return n;
}
]=])
drifted(app/desktop/Main.cc "a line past 120 columns" [=[
int answer() { return first_value_of_the_table + second_value_of_the_table + third_value_of_the_table + fourth_value_of_the_table; }
]=])
drifted(tools/levelgen/Writer.c "includes out of order" [=[
#include <stdio.h>
#include <assert.h>

int main(void) { return 0; }
]=])
drifted(tests/engine/NodeTest.hpp "trailing blanks" "#pragma once\n\nint nodes();   \n")
drifted(bench/FrameBench.inl "a brace on its own line" [=[
inline int frames()
{
    int n = 0;
    return n + 1;
}
]=])
drifted(fuzz/SaveFuzz.cpp "a tab indent" "int fuzz(int x) {\n\tif (x) return 1;\n\treturn 0;\n}\n")
drifted(engine/build_info.cpp "a file, not a folder, named build*" "int  build_number( ) { return 7; }\n")
drifted(game/rebuild/Plan.cpp "a folder whose name only holds build" "int  plan( ) { return 1; }\n")

if(RUN STREQUAL "names")
  # A style clang-format cannot read fails the check rather than passing every file.
  write_tree("${WORK_DIR}/bad-style")
  file(APPEND "${WORK_DIR}/bad-style/.clang-format" "IndentWidth: four\n")
  run_checker("${WORK_DIR}/bad-style" rc text)
  if(rc EQUAL 0)
    string(APPEND failures "an unreadable .clang-format passed:\n${text}\n")
  endif()
elseif(RUN STREQUAL "fix")
  set(tree "${WORK_DIR}/fix")
  run_checker("${tree}" rc text -DFIX=ON)
  list(LENGTH drifted_paths count)
  math(EXPR total "${count} + 1")
  string(FIND "${text}" "${count} of ${total} file(s) formatted" counted)
  if(NOT rc EQUAL 0 OR counted EQUAL -1)
    string(APPEND failures "the fix (exit ${rc}):\n${text}\n")
  endif()
  foreach(path IN LISTS drifted_paths)
    string(FIND "${text}" "formatted ${path}\n" named)
    if(named EQUAL -1)
      string(APPEND failures "the fix did not name ${path}\n")
    endif()
  endforeach()
  expect_pass("${tree}" ${total} "the fixed tree did not pass")
  file(READ "${tree}/${CLEAN_FILE}" kept)
  if(NOT kept STREQUAL CLEAN_TEXT)
    string(APPEND failures "the fix changed ${CLEAN_FILE}\n")
  endif()
  foreach(path IN LISTS SKIPPED_FILES)
    file(READ "${tree}/${path}" kept)
    if(NOT kept STREQUAL DRIFT)
      string(APPEND failures "the fix changed ${path}, which the check does not read\n")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "RUN must be names or fix, not ${RUN}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
