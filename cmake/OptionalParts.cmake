# Parts of the build that need more than the programs do: the Designer
# plugin, the manual page made by help2man, the icon renderings and the
# package tests.  A machine without what one of them needs still builds the
# rest, and configuring says in one line each what it leaves out and which
# Debian package would bring it.
#
# TDPLOT_REQUIRE_ALL=ON (./test sets it) turns each such line into a
# configuration error: a green test run then means that every part was
# built and tested, not that a missing package quietly took some away.
option(TDPLOT_REQUIRE_ALL "Fail to configure when an optional part cannot be built, instead of leaving it out" OFF)

# tdplot_leave_out(PART REASON PACKAGES): PART cannot be built because of
# REASON; the Debian packages PACKAGES would fix that.
function(tdplot_leave_out part reason packages)
  if(TDPLOT_REQUIRE_ALL)
    message(FATAL_ERROR
      "TDPLOT_REQUIRE_ALL: ${part} cannot be built: ${reason}. Install the Debian package(s) ${packages} "
      "(scripts/packages.sh lists them all), or configure without TDPLOT_REQUIRE_ALL to leave it out.")
  endif()
  message(STATUS "Leaving out ${part}: ${reason} (Debian package(s) ${packages})")
endfunction()

# tdplot_find_tool(VARIABLE NAME): find_program, where a path that names
# no file (say, a tool removed since the last configure) counts as not found.
function(tdplot_find_tool variable name)
  find_program(${variable} ${name})
  if(${variable} AND NOT EXISTS "${${variable}}")
    set(${variable} "${variable}-NOTFOUND" PARENT_SCOPE)
  endif()
endfunction()
