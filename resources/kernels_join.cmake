# cmake -DOUT=<joined file> -DPARTS=<part|part|...> -P kernels_join.cmake
# Joins the parts byte for byte in the given order; the output is rewritten
# only when its text changes.
string(REPLACE "|" ";" _parts "${PARTS}")
set(_text "")
foreach(_part IN LISTS _parts)
  file(READ ${_part} _piece)
  string(APPEND _text "${_piece}")
endforeach()
file(WRITE ${OUT}.tmp "${_text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
