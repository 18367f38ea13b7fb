# The example theme (examples/theme/) as a Qt resource file, for the hosts of this
# repository: the gallery and the tests that run against the theme.
#
# orvane_add_theme_resources(target) compiles every file of the theme folder into
# `target` under its own path (":/colors.ini", ":/components_qss/base.qss", ...), as the
# resource "theme", so Q_INIT_RESOURCE(theme) and Q_CLEANUP_RESOURCE(theme) name it. The
# list is made at configure time and follows the folder, so a file added there is
# compiled in without further steps. The target needs AUTORCC.
function(orvane_add_theme_resources target)
  set(theme_dir ${PROJECT_SOURCE_DIR}/examples/theme)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${theme_dir} ${theme_dir}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)(README\\.md|theme\\.qrc)$")
  list(SORT files)
  set(text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
  foreach(file IN LISTS files)
    string(APPEND text "    <file alias=\"${file}\">${theme_dir}/${file}</file>\n")
  endforeach()
  string(APPEND text "  </qresource>\n</RCC>\n")
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/theme.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${text}")
  target_sources(${target} PRIVATE ${qrc})
endfunction()
