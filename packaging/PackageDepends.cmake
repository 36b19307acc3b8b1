# Read by cpack when it makes the .deb. dpkg-shlibdeps sees only the libraries the binaries link;
# Qt loads its QML modules and plugins by name at run time, so without these the package would
# install but the player would not start. Each such file is mapped to the Debian package that owns
# it here, on the machine that builds, so the list follows what the QML really imports.
# (The GL drivers come with libgl1/libegl1, on which the Qt packages below already depend.)

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(orvane_runtime_files)

# Every module the player's QML imports, with the modules those import in turn.
execute_process(
  COMMAND ${CPACK_ORVANE_QMLIMPORTSCANNER} -rootPath ${CPACK_ORVANE_QML_SOURCES}
          -importPath ${CPACK_ORVANE_QT_QML_DIR}
  OUTPUT_VARIABLE orvane_imports
  RESULT_VARIABLE orvane_rc)
if(NOT orvane_rc EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed (${orvane_rc})")
endif()
string(JSON orvane_count LENGTH "${orvane_imports}")
math(EXPR orvane_last "${orvane_count} - 1")
foreach(i RANGE ${orvane_last})
  # Our own modules are compiled into the binary and have no path.
  string(JSON orvane_path ERROR_VARIABLE orvane_no_path GET "${orvane_imports}" ${i} path)
  if(NOT orvane_no_path AND EXISTS "${orvane_path}/qmldir")
    list(APPEND orvane_runtime_files "${orvane_path}/qmldir")
  endif()
endforeach()

# Plugins: the X11 platform and its GL integration, the picture formats of our assets (SVG, GIF)
# and of posters (JPEG), and TLS for https.
foreach(plugin platforms/libqxcb.so xcbglintegrations/libqxcb-glx-integration.so
               imageformats/libqsvg.so imageformats/libqgif.so imageformats/libqjpeg.so
               tls/libqopensslbackend.so)
  list(APPEND orvane_runtime_files "${CPACK_ORVANE_QT_PLUGIN_DIR}/${plugin}")
endforeach()

set(orvane_packages)
foreach(file IN LISTS orvane_runtime_files)
  execute_process(COMMAND dpkg-query -S "${file}" OUTPUT_VARIABLE orvane_owner RESULT_VARIABLE orvane_rc
                  ERROR_QUIET)
  if(NOT orvane_rc EQUAL 0)
    message(FATAL_ERROR "no installed Debian package owns ${file}")
  endif()
  # "qml6-module-qtquick:amd64: /usr/lib/..." -> qml6-module-qtquick
  string(REGEX REPLACE "^([^:,]+).*" "\\1" orvane_owner "${orvane_owner}")
  list(APPEND orvane_packages "${orvane_owner}")
endforeach()
list(REMOVE_DUPLICATES orvane_packages)
list(SORT orvane_packages)
if(NOT orvane_packages)
  message(FATAL_ERROR "no run-time Qt packages found")
endif()
# dpkg-shlibdeps adds the linked libraries to these.
list(JOIN orvane_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "Run-time Qt packages: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
