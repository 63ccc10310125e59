# SPDX-License-Identifier: MIT
# le32(HEX OUT): the little-endian 32-bit integer spelt by 8 hex digits (as file(READ ... HEX)
# gives a save file's bytes), for the end-to-end scripts that read the saves.
function(le32 hex out)
  string(SUBSTRING "${hex}" 6 2 b3)
  string(SUBSTRING "${hex}" 4 2 b2)
  string(SUBSTRING "${hex}" 2 2 b1)
  string(SUBSTRING "${hex}" 0 2 b0)
  math(EXPR value "0x${b3}${b2}${b1}${b0}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
