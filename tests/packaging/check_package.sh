#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes from this build, checked as a
# user's system would meet it.  One step per ctest test:
#   check_package.sh build    DIR CPACK_CONFIG   make the package in DIR and
#                                                unpack it into DIR/root and
#                                                DIR/control
#   check_package.sh contents DIR VERSION PLUGIN_DIR
#                             every file where it belongs and nothing else;
#                             the control fields; the versions agree
#   check_package.sh lintian  DIR    no lintian error or warning, and even
#                                    among the informational and pedantic
#                                    tags none about hardening or unneeded
#                                    sections, nor an override that is unused
#   check_package.sh desktop  DIR    desktop-file-validate, hints included,
#                                    has nothing to say
#   check_package.sh metainfo DIR    appstreamcli, pedantic, has nothing to say
set -euo pipefail

step=$1
dir=$2
deb() {
  local found=("$dir"/tdplot_*.deb)
  [ -f "${found[0]}" ] || { echo "no package in $dir" >&2; exit 1; }
  echo "${found[0]}"
}
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
failed=0

case "$step" in
  build)
    config=$3
    rm -rf "$dir"
    mkdir -p "$dir"
    cpack -G DEB --config "$config" -B "$dir"
    package=$(deb)
    dpkg-deb -x "$package" "$dir/root"
    dpkg-deb -e "$package" "$dir/control"
    ;;

  contents)
    version=$3
    plugin_dir=$4
    arch=$(dpkg --print-architecture)
    package=$(deb)
    [ "$(basename "$package")" = "tdplot_${version}_${arch}.deb" ] || fail "package file $(basename "$package")"

    expected=(
      usr/bin/tdplot
      usr/bin/tdplot-cli
      usr/share/applications/tdplot.desktop
      usr/share/icons/hicolor/scalable/apps/tdplot.svg
      usr/share/metainfo/org.example.tdplot.metainfo.xml
      usr/share/man/man1/tdplot.1.gz
      usr/share/man/man1/tdplot-cli.1.gz
      usr/share/doc/tdplot/copyright
      usr/share/doc/tdplot/changelog.gz
      "${plugin_dir#/}/libtdplot_designer.so"
    )
    for size in 16 22 24 32 48 64 128 256; do
      expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tdplot.png")
    done
    diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$dir/root" && find . -type f -printf '%P\n' | sort) ||
      fail "the files in the package (< expected, > packaged)"

    field() { sed -n "s/^$1: //p" "$dir/control/control"; }
    [ "$(field Package)" = tdplot ] || fail "Package: $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
    [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
    [ -n "$(field Maintainer)" ] || fail "no Maintainer"
    [ -n "$(field Description)" ] || fail "no Description"
    depends=$(field Depends)
    echo "Depends: $depends"
    # Computed by dpkg-shlibdeps: every library the programs and the plugin
    # link, each with the version its symbols need.
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpng16-16 libjpeg62-turbo; do
      [[ ", $depends," =~ ", $library (>= "[^\)]+")," ]] || fail "Depends lacks a versioned $library"
    done

    [ "$("$dir/root/usr/bin/tdplot-cli" --version)" = "tdplot-cli $version" ] || fail "tdplot-cli --version"
    zcat "$dir/root/usr/share/doc/tdplot/changelog.gz" | head -n 1 | grep -q "^tdplot ($version) " ||
      fail "the changelog's latest entry is not $version"
    grep -q "<release version=\"$version\"" "$dir/root/usr/share/metainfo/org.example.tdplot.metainfo.xml" ||
      fail "the metainfo has no release $version"
    for page in tdplot tdplot-cli; do
      text=$(zcat "$dir/root/usr/share/man/man1/$page.1.gz")
      for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES "SEE ALSO"; do
        grep -Eq "^\.SH \"?$section\"?\$" <<<"$text" || fail "$page.1 has no $section section"
      done
    done
    ;;

  lintian)
    # All tags shown (-I --pedantic); errors and warnings fail lintian
    # itself, and the binaries must be built as Debian builds its own.
    out=$(lintian --fail-on error,warning -I --pedantic "$(deb)" 2>&1) || fail "lintian"
    [ -z "$out" ] || echo "$out"
    bad=$(grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section|unused-override|mismatched-override)( |$)' <<<"$out" || true)
    [ -z "$bad" ] || fail "lintian: $bad"
    ;;

  desktop)
    # Hints included: one main category, so that menus list tdplot once.
    out=$(desktop-file-validate "$dir/root/usr/share/applications/tdplot.desktop" 2>&1) ||
      fail "desktop-file-validate failed"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    ;;

  metainfo)
    # The metainfo on its own, then with the desktop entry and icon that it
    # names, as software centres put them together.
    appstreamcli validate --no-net --pedantic "$dir/root/usr/share/metainfo/org.example.tdplot.metainfo.xml" ||
      fail "appstreamcli validate"
    appstreamcli validate-tree --no-net --pedantic "$dir/root" || fail "appstreamcli validate-tree"
    ;;

  *)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac
exit "$failed"
