# The application icon: packaging/tdplot.svg, and PNG renderings of it at
# the sizes menus and docks ask for, for desktops that draw no SVG icons.
# The renderings need rsvg-convert (Debian: librsvg2-bin); without it only
# the SVG is installed (cmake/OptionalParts.cmake).
tdplot_find_tool(TDPLOT_RSVG_CONVERT rsvg-convert)

set(TDPLOT_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/tdplot.svg)
set(TDPLOT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TDPLOT_ICON_PNGS "")
if(TDPLOT_RSVG_CONVERT)
  foreach(size IN LISTS TDPLOT_ICON_SIZES)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/tdplot.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${TDPLOT_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TDPLOT_ICON_SVG}
      DEPENDS ${TDPLOT_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND TDPLOT_ICON_PNGS ${png})
  endforeach()
else()
  tdplot_leave_out("the PNG renderings of the icon" "rsvg-convert not found, only the SVG icon is installed"
                   librsvg2-bin)
endif()
add_custom_target(icons ALL DEPENDS ${TDPLOT_ICON_PNGS})
