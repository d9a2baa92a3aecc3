# The windowing toolkit (wxWidgets) reaches only the targets that name it:
# the toolkit layer gui/wx/, the program in app/, the sender where it needs
# it, and the window tests. No directory-wide include folders, definitions
# or flags, so core/, form/, submission/, screens/ and the abstract gui/
# cannot see a toolkit header.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base html adv net)

add_library(qv_toolkit INTERFACE)
# SYSTEM: the toolkit's own headers do not trip our warnings.
target_include_directories(qv_toolkit SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(qv_toolkit INTERFACE ${wxWidgets_DEFINITIONS})
foreach(definition IN LISTS wxWidgets_DEFINITIONS_DEBUG)
  target_compile_definitions(qv_toolkit INTERFACE $<$<CONFIG:Debug>:${definition}>)
endforeach()
target_compile_options(qv_toolkit INTERFACE ${wxWidgets_CXX_FLAGS})
set(qv_toolkit_libraries ${wxWidgets_LIBRARIES})
list(REMOVE_ITEM qv_toolkit_libraries "")
target_link_libraries(qv_toolkit INTERFACE ${qv_toolkit_libraries})

# qv_use_toolkit(<target>)
# Gives the target the toolkit's include folders (as system folders), its
# definitions, compile flags and libraries. A library passes them on to
# whatever links it, since its headers may name toolkit types.
function(qv_use_toolkit target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE qv_toolkit)
  elseif(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE qv_toolkit)
  else()
    target_link_libraries(${target} PUBLIC qv_toolkit)
  endif()
endfunction()

# GTK, GDK, ATK and GLib, which the toolkit's GTK port runs on: the toolkit
# layer calls them through their own headers where the toolkit offers no
# call of its own (accessible names, the owner of a window, the printer
# dialog's file and its print job), so the compiler checks every call.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_GTK REQUIRED IMPORTED_TARGET gtk+-3.0 gtk+-unix-print-3.0)
target_link_libraries(qv_toolkit INTERFACE PkgConfig::QV_GTK)
