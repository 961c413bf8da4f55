# The manual pages, built with everything else and compressed as Debian
# ships them:
#   tdplot.1      written by hand (packaging/tdplot.1.in), version and date
#                 filled in;
#   tdplot-cli.1  made by help2man from `tdplot-cli --help` and `--version`,
#                 so that it says what the program says, plus the name line,
#                 examples and cross-reference of packaging/tdplot-cli.h2m;
#                 left out without help2man (cmake/OptionalParts.cmake).
# The date is the month of configuring, or that of SOURCE_DATE_EPOCH when
# set, for a reproducible package (help2man honours the same variable).
find_program(TDPLOT_GZIP gzip REQUIRED)
tdplot_find_tool(TDPLOT_HELP2MAN help2man)

set(TDPLOT_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(TDPLOT_MAN_PAGES "")
file(MAKE_DIRECTORY ${TDPLOT_MAN_DIR})

if(TARGET tdplot)
  string(TIMESTAMP TDPLOT_MAN_DATE "%B %Y" UTC)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/tdplot.1.in ${TDPLOT_MAN_DIR}/tdplot.1 @ONLY)
  add_custom_command(OUTPUT ${TDPLOT_MAN_DIR}/tdplot.1.gz
    COMMAND ${TDPLOT_GZIP} -9nf -k tdplot.1
    DEPENDS ${TDPLOT_MAN_DIR}/tdplot.1
    WORKING_DIRECTORY ${TDPLOT_MAN_DIR}
    COMMENT "Compressing tdplot.1"
    VERBATIM)
  list(APPEND TDPLOT_MAN_PAGES ${TDPLOT_MAN_DIR}/tdplot.1.gz)
endif()

if(TDPLOT_HELP2MAN)
  add_custom_command(OUTPUT ${TDPLOT_MAN_DIR}/tdplot-cli.1.gz
    COMMAND ${TDPLOT_HELP2MAN} --no-info
            --include ${PROJECT_SOURCE_DIR}/packaging/tdplot-cli.h2m
            --output tdplot-cli.1 $<TARGET_FILE:tdplot-cli>
    COMMAND ${TDPLOT_GZIP} -9nf -k tdplot-cli.1
    DEPENDS tdplot-cli ${PROJECT_SOURCE_DIR}/packaging/tdplot-cli.h2m
    WORKING_DIRECTORY ${TDPLOT_MAN_DIR}
    COMMENT "Writing tdplot-cli.1 from tdplot-cli --help"
    VERBATIM)
  list(APPEND TDPLOT_MAN_PAGES ${TDPLOT_MAN_DIR}/tdplot-cli.1.gz)
else()
  tdplot_leave_out("the manual page tdplot-cli.1" "help2man not found" help2man)
endif()

add_custom_target(man_pages ALL DEPENDS ${TDPLOT_MAN_PAGES})
