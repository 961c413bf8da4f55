# Every target of ours links tdplot_warnings, so the whole project is held to
# the same warning level; third-party headers come in as SYSTEM and stay quiet.
add_library(tdplot_warnings INTERFACE)
target_compile_options(tdplot_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)
option(TDPLOT_WERROR "Treat warnings as errors" OFF)
if(TDPLOT_WERROR)
  target_compile_options(tdplot_warnings INTERFACE -Werror)
endif()
