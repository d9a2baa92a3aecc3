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

# The desktop's accessibility layer (ATK) and the GTK and GObject calls that
# reach it: the toolkit's GTK port loads these libraries already, but links
# nothing of them into the program, and no development files come with
# them; they are linked by their run-time names.
foreach(library atk-1.0 gtk-3 gobject-2.0)
  string(MAKE_C_IDENTIFIER "QV_LIB_${library}" variable)
  find_library(${variable} NAMES lib${library}.so.0 ${library} REQUIRED)
  target_link_libraries(qv_toolkit INTERFACE ${${variable}})
endforeach()
