# Runs tdplot-cli on one expression for --eval and for plotting, and checks
# that both fail with exit status 1 and the expected message, not a signal.
# The faults have no hints, so the message is the only line about them.
foreach(mode IN ITEMS eval plot)
  if(mode STREQUAL "eval")
    execute_process(COMMAND ${CLI} --eval ${TEXT} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  else()
    execute_process(COMMAND ${CLI} ${TEXT} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  endif()
  if(NOT rc STREQUAL "1")
    message(FATAL_ERROR "${mode} of ${TEXT}: exit ${rc}, expected 1\n${err}")
  endif()
  set(expected "tdplot-cli: ${TEXT}: ${MESSAGE}\n")
  if(mode STREQUAL "plot")
    # Plotted for no output: the last line names the options that write.
    string(APPEND expected
           "tdplot-cli: nothing written: add -o FILE for the picture, --samples FILE, --check or --scale\n")
  endif()
  if(NOT err STREQUAL expected)
    message(FATAL_ERROR "${mode} of ${TEXT}: stderr was '${err}'")
  endif()
endforeach()
