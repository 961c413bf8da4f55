# Hardened optimised builds, with the flags Debian's own package builds use
# (dpkg-buildflags with hardening=+all): the programs read outside input
# (expression texts, palette files), and the package should stand beside
# Debian's own.
#   -D_FORTIFY_SOURCE=2            bounds-checked memcpy, snprintf, ... where
#                                  the compiler knows the buffer size
#   -fstack-protector-strong       a canary in every frame with an array
#   -fstack-clash-protection       large frames probed page by page
#   -fcf-protection                Intel CET marks on indirect branch targets
#   -Wformat -Werror=format-security
#   position-independent executables, -Wl,-z,relro -Wl,-z,now
#                                  (read-only relocations, bound at start-up)
# The .comment section goes at install time (cmake/Install.cmake).
#
# Only in optimised configurations (Release, RelWithDebInfo, MinSizeRel):
# _FORTIFY_SOURCE does nothing without optimisation, and glibc warns about
# it, which -Werror turns into a failure.  Not in the sanitizer and fuzz
# builds: AddressSanitizer checks every access itself and intercepts the
# same library functions that the fortified ones replace, so the two get in
# each other's way; those builds look for faults and ship nothing.
option(TDPLOT_HARDEN "Hardened optimised builds (as Debian builds its packages)" ON)

if(NOT TDPLOT_HARDEN)
  message(STATUS "Hardening: off (TDPLOT_HARDEN=OFF)")
  return()
endif()
if(TDPLOT_SANITIZE OR TDPLOT_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  message(STATUS "Hardening: off in a sanitizer or fuzz build")
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(OUTPUT_VARIABLE tdplot_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "Hardening: the linker makes no position-independent executables: ${tdplot_pie_output}")
endif()
# That makes our static libraries -fPIC, as for a shared library, where
# GCC lets another library replace any of their functions at load time and
# so neither inlines nor calls directly from one of them to another: some
# 1% more instructions in the evaluator's recursive descent.  Nothing of
# ours is ever replaced so; this keeps the code as direct as it was.
check_cxx_compiler_flag(-fno-semantic-interposition TDPLOT_CXX_HAS_fno_semantic_interposition)
if(TDPLOT_CXX_HAS_fno_semantic_interposition)
  add_compile_options(-fno-semantic-interposition)
endif()

set(tdplot_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
# -U first: some compilers define _FORTIFY_SOURCE themselves, and a second
# definition with another value would be a warning.
add_compile_options(
  "$<${tdplot_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  "$<${tdplot_optimised}:-Wformat;-Werror=format-security>")
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TDPLOT_CXX_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options("$<${tdplot_optimised}:${flag}>")
  else()
    message(STATUS "Hardening: ${CMAKE_CXX_COMPILER_ID} has no ${flag}")
  endif()
endforeach()
foreach(flag -Wl,-z,relro -Wl,-z,now)
  string(MAKE_C_IDENTIFIER "TDPLOT_LINKER_HAS${flag}" supported)
  check_linker_flag(CXX ${flag} ${supported})
  if(${supported})
    add_link_options("$<${tdplot_optimised}:${flag}>")
  else()
    message(STATUS "Hardening: the linker takes no ${flag}")
  endif()
endforeach()
