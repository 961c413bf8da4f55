# Runs PROGRAM with ARGS (a ;-list) and checks that it refuses them as a
# usage error: exit status 2, MESSAGE on standard error, nothing on
# standard output.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc STREQUAL "2")
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit ${rc}, expected 2\n${err}")
endif()
string(FIND "${err}" "${MESSAGE}" at)
if(at LESS 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: stderr '${err}', stdout '${out}'")
endif()
