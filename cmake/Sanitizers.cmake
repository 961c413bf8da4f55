# TDPLOT_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; any finding aborts the program, so a test that
# trips one fails instead of printing a warning nobody reads.
option(TDPLOT_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TDPLOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
