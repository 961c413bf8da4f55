# `cpack -G DEB` in a Release build folder makes tdplot_<version>_<arch>.deb
# of what cmake/Install.cmake installs, under /usr.  dpkg-shlibdeps works
# out the dependencies from the programs and the plugin, so they follow
# whatever the build linked (Debian packages dpkg-dev and file).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tdplot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The tdplot maintainers")
set(CPACK_PACKAGE_CONTACT "Seed ee8776b6 maintainers <maintainers@users.noreply.c-seed-ee8776b6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plotter of the time response of Laplace transfer functions")
set(CPACK_PACKAGE_DESCRIPTION [=[
tdplot is a small, fast tool for engineers and students: type a transfer
function F(s), press Plot, and see its time response f(t) at once, drawn
in yellow over a green graticule. It inverts the Laplace transform
numerically, and the expressions may use complex square roots, hyperbolic,
exponential, logarithmic and trigonometric functions, so a distributed RC
line plots as easily as a resonant circuit.

tdplot-cli does the same work without a display and writes PNG, JPEG or
PGM pictures and CSV samples. The package also holds the TXImage3 image
component for Qt Designer.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
