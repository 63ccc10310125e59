# SPDX-License-Identifier: MIT
# qb_forward_headers(<out_dir> <prefix> <source_dir> <header>...)
#
# Fills <out_dir>/<prefix>/ with one-line forwarders to the given headers (paths relative to
# <source_dir>; an empty prefix puts them straight under <out_dir>). A library that puts <out_dir> on its include path keeps the usual
# "<prefix>/..." spelling but sees these headers and nothing else of the repository.
# Forwarders are rewritten only when their target changes, so a re-run rebuilds nothing;
# forwarders of headers that moved or went are removed, so their old names stop compiling.
function(qb_forward_headers out_dir prefix source_dir)
  set(wanted "")
  foreach(rel IN LISTS ARGN)
    if(prefix STREQUAL "")
      set(forwarder ${out_dir}/${rel})
    else()
      set(forwarder ${out_dir}/${prefix}/${rel})
    endif()
    list(APPEND wanted ${forwarder})
    file(CONFIGURE OUTPUT ${forwarder} CONTENT "#include \"${source_dir}/${rel}\"\n")
  endforeach()
  file(GLOB_RECURSE present ${out_dir}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST wanted)
      file(REMOVE ${file})
    endif()
  endforeach()
endfunction()
