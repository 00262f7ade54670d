# The window tests draw with exactly the fonts the project declares: a
# fontconfig file of the build's own lists one folder holding links to the
# font files of each package in packaging/font-packages.txt, and nothing else,
# so a font that a developer's machine happens to have cannot hide a missing
# declaration.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/font-packages.txt VANTORO_FONT_PACKAGES REGEX "^[a-z0-9]")
set(VANTORO_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(VANTORO_FONTCONFIG_FILE ${VANTORO_FONT_DIR}/fonts.conf)
file(REMOVE_RECURSE ${VANTORO_FONT_DIR}/files)
file(MAKE_DIRECTORY ${VANTORO_FONT_DIR}/files ${VANTORO_FONT_DIR}/cache)
foreach(package ${VANTORO_FONT_PACKAGES})
  execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE listed RESULT_VARIABLE failed
                  ERROR_QUIET)
  if(failed)
    message(WARNING "Font package ${package} is not installed (scripts/install-deps.sh installs it); "
                    "the window tests will miss its fonts.")
    continue()
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  foreach(path ${listed})
    if(path MATCHES "\\.(ttf|otf|ttc|pfb)$" AND EXISTS ${path} AND NOT IS_DIRECTORY ${path})
      get_filename_component(name ${path} NAME)
      file(CREATE_LINK ${path} ${VANTORO_FONT_DIR}/files/${name} SYMBOLIC)
    endif()
  endforeach()
  # Re-run when a package is installed or removed.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /var/lib/dpkg/info/${package}.list)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/font-packages.txt)
file(WRITE ${VANTORO_FONTCONFIG_FILE} "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>${VANTORO_FONT_DIR}/files</dir>
  <cachedir>${VANTORO_FONT_DIR}/cache</cachedir>
  <!-- Rendered as a Debian desktop renders by default: antialiased, slight hinting. -->
  <match target=\"pattern\">
    <edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>
    <edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>
  </match>
</fontconfig>
")
