# Compresses one file the way Debian ships documentation: gzip at its best, with no name or time
# stamp inside, so the same input always gives the same bytes.
# Run as: cmake -DIN=<file> -DOUT=<file.gz> -P Gzip.cmake
execute_process(COMMAND gzip -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip ${IN} failed (${rc})")
endif()
