# Writes the game's manual page from what `lisselle --help` prints, so the two never disagree:
# the usage line gives the synopsis, the line under it the name line, each option line an entry,
# the closing lines the end of the description.
# Run as: cmake -DGAME=<lisselle> -DOUT=<lisselle.6> -DVERSION=<1.0> -DDATE=<YYYY-MM-DD>
#   -DABOUT=<file holding the description> -DSAVES=<saves folder in the user's data folder> -P ManPage.cmake
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${GAME} --help failed (${rc})")
endif()

# Text as roff reads it: backslashes kept, an option's dashes as minus signs, a leading dot or
# quote not taken for a request.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|[ (])--([a-z])" "\\1\\\\-\\\\-\\2" text "${text}")
  string(REGEX REPLACE "(^|[ (])-([a-z])" "\\1\\\\-\\2" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(synopsis "")
set(summary "")
set(options "")
set(closing "")
# Line by line without CMake lists, which would split the text at its semicolons.
set(rest_of_help "${help}\n")
while(NOT rest_of_help STREQUAL "")
  string(FIND "${rest_of_help}" "\n" end)
  string(SUBSTRING "${rest_of_help}" 0 ${end} line)
  math(EXPR next "${end} + 1")
  string(SUBSTRING "${rest_of_help}" ${next} -1 rest_of_help)
  if(line MATCHES "^Usage: ([^ ]+) ?(.*)$")
    set(program "${CMAKE_MATCH_1}")
    # "[OPTION]..." reads as a placeholder: its upper-case word in italics.
    string(REGEX REPLACE "([A-Z]+)" "\\\\fI\\1\\\\fR" args "${CMAKE_MATCH_2}")
    set(synopsis ".B ${program}\n${args}\n")
  elseif(line MATCHES "^  (-[^ ]+) +(.+)$")
    string(REPLACE "-" "\\-" name "${CMAKE_MATCH_1}")
    roff_text("${CMAKE_MATCH_2}" about)
    string(APPEND options ".TP\n.B ${name}\n${about}\n")
  elseif(line STREQUAL "")
    continue()
  elseif(summary STREQUAL "")
    set(summary "${line}")
  else()
    roff_text("${line}" text)
    string(APPEND closing ".PP\n${text}\n")
  endif()
endwhile()
if(synopsis STREQUAL "" OR summary STREQUAL "" OR options STREQUAL "")
  message(FATAL_ERROR "${GAME} --help printed no usage line, summary or options:\n${help}")
endif()

# The name line: "lisselle \- a time-management game ...", without the closing full stop.
string(REGEX REPLACE "\\.$" "" whatis "${summary}")
string(SUBSTRING "${whatis}" 0 1 first)
string(SUBSTRING "${whatis}" 1 -1 rest)
string(TOLOWER "${first}" first)
roff_text("${first}${rest}" whatis)
file(READ ${ABOUT} about)
string(STRIP "${about}" about)
roff_text("${about}" about)

file(WRITE ${OUT} ".TH LISSELLE 6 \"${DATE}\" \"Lisselle ${VERSION}\" \"Games\"
.SH NAME
lisselle \\- ${whatis}
.SH SYNOPSIS
${synopsis}.SH DESCRIPTION
${about}
${closing}.SH OPTIONS
${options}.SH FILES
.TP
.I ~/.local/share/${SAVES}/
The saved progress (\\fI$XDG_DATA_HOME/${SAVES}/\\fR when \\fBXDG_DATA_HOME\\fR is an absolute folder).
Removing the game leaves it in place; delete the folder to start afresh.
")
