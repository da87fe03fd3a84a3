# Fails when a platform file includes a header by a quoted path that does not start with
# "platform/": the include root keeps game headers out of reach, this catches "../" escapes.
# Run as: cmake -DROOT=<src/platform> -DSTAMP=<file> -P CheckPlatformIncludes.cmake
file(GLOB_RECURSE files ${ROOT}/*.h ${ROOT}/*.cpp)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"platform/")
      file(RELATIVE_PATH rel ${ROOT} ${f})
      string(APPEND bad "\n  ${rel}: ${line}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "The platform includes something outside src/platform:${bad}")
endif()
file(TOUCH ${STAMP})
