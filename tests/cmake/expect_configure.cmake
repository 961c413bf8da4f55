# Configures the project afresh in BINARY with the options OPTIONS (separated
# by "|") and checks the outcome:
#   EXPECT=fail  configuring fails, and its output holds every text of
#                MESSAGES ("|"-separated);
#   EXPECT=pass  configuring succeeds, and its output holds every text of
#                MESSAGES.
# Run with cmake -P by the tests in CMakeLists.txt beside it.
file(REMOVE_RECURSE ${BINARY})
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" messages "${MESSAGES}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
          -DCMAKE_BUILD_TYPE=Release ${options}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${BINARY})
# CMake wraps its error messages: compare with all white space as one blank.
string(REGEX REPLACE "[ \t\r\n]+" " " output "${out} ${err}")

if(EXPECT STREQUAL "fail" AND rc EQUAL 0)
  message(FATAL_ERROR "configuring with ${OPTIONS} succeeded, expected it to fail:\n${out}\n${err}")
elseif(EXPECT STREQUAL "pass" AND NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring with ${OPTIONS} failed (${rc}):\n${out}\n${err}")
endif()
foreach(message IN LISTS messages)
  string(FIND "${output}" "${message}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "configuring with ${OPTIONS} did not say \"${message}\":\n${out}\n${err}")
  endif()
endforeach()
