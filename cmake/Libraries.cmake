# tdplot_library(NAME SOURCES...) makes the static library tdplot_NAME with
# the alias tdplot::NAME.  Every library shares one include root, the top of
# the source tree, so an include names its folder ("expr/complex.h") and no
# project header can shadow a system one (<complex.h> stays the C library's).
function(tdplot_library name)
  add_library(tdplot_${name} STATIC ${ARGN})
  add_library(tdplot::${name} ALIAS tdplot_${name})
  target_include_directories(tdplot_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tdplot_${name} PRIVATE tdplot_warnings)
endfunction()
