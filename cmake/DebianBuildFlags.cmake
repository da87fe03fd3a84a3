# The compiler and linker flags Debian builds its packages with, as dpkg-buildflags gives them,
# with every hardening feature on (fortified functions, stack protector, read-only relocations
# bound at start-up) unless DEB_BUILD_MAINT_OPTIONS in the environment chooses otherwise.
# They are appended to this build's flags, so the build type still sets the optimisation.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(maint_options "hardening=+all")
endif()

function(lisselle_debian_flag name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}" ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

lisselle_debian_flag(CPPFLAGS deb_cppflags)
lisselle_debian_flag(CFLAGS deb_cflags)
lisselle_debian_flag(CXXFLAGS deb_cxxflags)
lisselle_debian_flag(LDFLAGS deb_ldflags)
# CMake reads no CPPFLAGS, so the preprocessor's flags go with each language's.
string(APPEND CMAKE_C_FLAGS " ${deb_cppflags} ${deb_cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${deb_cppflags} ${deb_cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${deb_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${deb_ldflags}")
message(STATUS "Debian build flags (${maint_options}): ${deb_cppflags} ${deb_cxxflags} | ${deb_ldflags}")
