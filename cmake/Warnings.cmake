# Every target of ours links tdplot_warnings, so the whole project (tests,
# benchmarks and fuzzers included) is held to the same warning level;
# third-party headers, Qt's among them, come in as SYSTEM and stay quiet.
#
# Beyond -Wall -Wextra -Wpedantic: shadowed names, every implicit
# conversion that may change a value or its sign (the raster and numeric
# code says with a cast where it means to narrow), C casts, format strings
# that are not literals, casts that drop const, polymorphic classes without
# virtual destructors, hidden overloads, silent fall-through and null
# dereferences the optimiser can prove; and, GCC only, if-else chains that
# test the same condition twice or give the same branch twice, logical
# operators that look like bitwise ones, casts to the type a value already
# has, float silently widened to double, and casts that raise alignment.
add_library(tdplot_warnings INTERFACE)
target_compile_options(tdplot_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wformat=2 -Wcast-qual
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wnull-dereference -Wdouble-promotion
    -Wcast-align>
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast>)
option(TDPLOT_WERROR "Treat warnings as errors" OFF)
if(TDPLOT_WERROR)
  target_compile_options(tdplot_warnings INTERFACE -Werror)
endif()
