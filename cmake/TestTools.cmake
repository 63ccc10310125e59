# SPDX-License-Identifier: MIT
# Outside programs some tests run (an X server, a mouse driver, the Debian packaging tools).
#
# A developer's machine may lack them: those tests then skip, and the configure says why.
# The test command sets QB_REQUIRE_TEST_TOOLS, so that a missing tool fails there instead of
# letting a test pass unseen.
include_guard(GLOBAL)

# A file that cannot be run is no tool (the functions below keep this setting).
if(POLICY CMP0109)
  cmake_policy(SET CMP0109 NEW)
endif()

option(QB_REQUIRE_TEST_TOOLS "Fail the configure when a program some tests run is missing" OFF)

# Says that <tests> cannot run without <tool> (Debian package <package>): fails the configure
# when the tools are required, else tells what is skipped.
function(qb_test_tool_missing tool package tests)
  if(QB_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "${tool} is missing (Debian package ${package}): without it ${tests} cannot run; "
                        "scripts/install-deps.sh installs it")
  endif()
  message(STATUS "Skipping ${tests}: ${tool} is missing (Debian package ${package})")
endfunction()

# find_program(<var> <program>), then qb_test_tool_missing when it is not found.
function(qb_find_test_tool var program package tests)
  # A path found by an earlier configure stays in the cache after the program is gone.
  if(${var} AND NOT EXISTS "${${var}}")
    unset(${var} CACHE)
  endif()
  find_program(${var} ${program})
  if(NOT ${var})
    qb_test_tool_missing(${program} ${package} "${tests}")
  endif()
endfunction()
