# What `cmake --install` puts where, relative to the prefix (/usr/local by
# default, /usr in the Debian package):
#   bin/                                   tdplot, tdplot-cli
#   share/applications/                    tdplot.desktop
#   share/icons/hicolor/scalable/apps/     tdplot.svg
#   share/icons/hicolor/NxN/apps/          tdplot.png, rendered at build time
#   share/metainfo/                        org.example.tdplot.metainfo.xml
#   share/man/man1/                        tdplot.1.gz, tdplot-cli.1.gz
#   share/doc/tdplot/                      copyright, changelog.gz
#   lib/<multiarch>/qt6/plugins/designer/  libtdplot_designer.so
# The Designer plugin goes where Qt 6 keeps its plugins, relative to the
# prefix; Designer finds it there when the prefix is Qt's own (/usr), and
# through QT_PLUGIN_PATH=<prefix>/lib/<multiarch>/qt6/plugins otherwise.
include(GNUInstallDirs)
include(cmake/ManPages.cmake)
include(cmake/Icons.cmake)

# A program or plugin, installed as Debian's dh_strip leaves it: an install
# that strips (cpack, whose CPACK_STRIP_FILES is on, or cmake --install
# --strip) also drops the .comment and .note sections, which hold only the
# compilers' version strings.
function(tdplot_install_binary target kind destination)
  install(TARGETS ${target} ${kind} DESTINATION ${destination})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(
        COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()

tdplot_install_binary(tdplot-cli RUNTIME ${CMAKE_INSTALL_BINDIR})
if(TARGET tdplot)
  tdplot_install_binary(tdplot RUNTIME ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/tdplot.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/org.example.tdplot.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TDPLOT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(png IN LISTS TDPLOT_ICON_PNGS)
    get_filename_component(size_folder ${png} DIRECTORY)
    get_filename_component(size_folder ${size_folder} NAME)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_folder}/apps)
  endforeach()
endif()
install(FILES ${TDPLOT_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET tdplot_designer)
  find_package(Qt6 REQUIRED COMPONENTS Core)  # QT6_INSTALL_PLUGINS, in this scope
  tdplot_install_binary(tdplot_designer LIBRARY ${QT6_INSTALL_PLUGINS}/designer)
endif()

# Debian's place for the licence and the history, the latter compressed.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/doc/changelog
  COMMAND ${TDPLOT_GZIP} -9nf ${PROJECT_BINARY_DIR}/doc/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
