# Holds every #include of the tree to the directions the layers may look in.
# Usage: cmake -DQV_ROOT=<source tree> -P check_layering.cmake
# Prints each forbidden include as <file>:<line> with the rule it breaks and
# fails when there is one.
#
# A file belongs to the unit of the longest folder below that holds it. Its
# project includes ("core/env/environment.h", also in angle brackets or
# relative to the file) must lie in a unit its row allows: "x" allows the
# unit x alone, "x/*" allows x and every unit below it. Other includes (the
# standard library, third-party headers) are not the check's business,
# except the toolkit's <wx/...> and the GTK port's own <gtk/...>, <gdk/...>,
# <atk/...>, <glib...> and <gio/...>, which only the toolkit units may use.

cmake_minimum_required(VERSION 3.25)

if(NOT QV_ROOT)
  message(FATAL_ERROR "usage: cmake -DQV_ROOT=<source tree> -P check_layering.cmake")
endif()

# unit | what it may include. The core rows follow the DEPS of
# core/CMakeLists.txt (and what those depend on in turn).
set(rules
  "platform|platform"
  "core|core/* platform"
  "core/value|core/value platform"
  "core/util|core/util platform"
  "core/node|core/node core/value platform"
  "core/archive|core/archive core/util platform"
  "core/text|core/text core/archive core/util core/value platform"
  "core/files|core/files core/node core/value core/util platform"
  "core/doc|core/doc core/files core/text core/archive core/node core/value core/util platform"
  "core/env|core/* platform"
  "form|form core/* platform submission/digest"
  "submission|submission/* core/* platform"
  "submission/payload|submission/payload"
  "submission/digest|submission/digest core/value platform"
  "gui|gui core/* platform"
  # The toolkit layer, lowest group first: each group looks down only.
  "gui/wx|gui/wx/* gui core/* platform submission/payload"
  "gui/wx/look|gui/wx/look gui core/* platform"
  "gui/wx/link|gui/wx/link gui/wx/look gui core/* platform submission/payload"
  "gui/wx/controls|gui/wx/controls gui/wx/look gui core/* platform"
  "gui/wx/printing|gui/wx/printing gui/wx/controls gui/wx/look gui core/* platform"
  "gui/wx/system|gui/wx/* gui core/* platform submission/payload"
  # The screens, lowest group first: each group looks down only; the folder
  # itself holds the link that sees them all.
  "screens|screens/* gui core/* platform"
  "screens/elements|screens/elements gui core/* platform"
  "screens/templates|screens/templates screens/elements gui core/* platform"
  "screens/script|screens/script screens/templates screens/elements gui core/* platform"
  "screens/containers|screens/containers screens/script screens/templates screens/elements gui core/* platform"
  "screens/printing|screens/printing screens/containers screens/script screens/templates screens/elements gui core/* platform"
  "app|*"
  "sender|sender submission/payload core/value platform"
  "tools|tools core/* platform"
  # Never included by the program's own code.
  "tests|"
  "bench|"
  "data|")
# Includes that look up a layer and stay, each with the reason; any other
# include against the direction fails.
set(upward_includes
  # A container opens its content: it parses the screen into a screen page
  # with its context pane.
  "screens/elements/element_container.cpp|screens/containers/context_pane.h"
  "screens/elements/element_container.cpp|screens/containers/page_screen.h"
  "screens/elements/element_container.cpp|screens/script/parser.h"
  # The event list's action item starts the document management.
  "screens/elements/element_event.cpp|screens/containers/action_documents.h"
  # The main container makes the link through which the environment
  # reaches the open screens.
  "screens/containers/main_container.cpp|screens/element_container_link.h"
  # The toolkit's GUI system object owns the fonts, pictures, display
  # settings and splash that these windows and print pages work with.
  "gui/wx/controls/control_file_manager.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_main.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_menu.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_note.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_popup.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_progress.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/control_task.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/controls/event_handler.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/printing/print_output.cpp|gui/wx/system/wx_gui_system.h"
  "gui/wx/printing/print_page_printout.cpp|gui/wx/system/wx_gui_system.h")

# Where the toolkit's headers may appear: the toolkit layer, the program,
# the sender, the window tests, the sender tests' link server and the
# start-up measurement.
set(toolkit_units gui/wx app sender tests/gui tests/gui_secrets tests/helpbook tests/sender tests/e2e tests/window_manager bench/start)
# Folders whose includes are checked in both ways, and folders where only
# the toolkit rule applies.
set(layer_folders core form submission platform gui screens app sender tools)
set(toolkit_only_folders tests bench)

list(JOIN toolkit_units "/, " toolkit_folders)
string(APPEND toolkit_folders "/")

set(units "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 unit)
  list(APPEND units ${unit})
  set(allowed "")
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
  endif()
  set(allowed_${unit} ${allowed})
endforeach()

# The unit of a path relative to the root: the longest unit that holds it;
# empty when none does.
function(unit_of path out)
  set(best "")
  foreach(unit IN LISTS units)
    string(LENGTH "${unit}" length)
    string(LENGTH "${best}" best_length)
    if(length GREATER best_length)
      string(FIND "${path}" "${unit}/" at)
      if(at EQUAL 0)
        set(best ${unit})
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(is_allowed source_unit target_unit out)
  set(result FALSE)
  foreach(entry IN LISTS allowed_${source_unit})
    if(entry STREQUAL "*" OR entry STREQUAL target_unit)
      set(result TRUE)
    elseif(entry MATCHES "^(.*)/\\*$")
      set(base ${CMAKE_MATCH_1})
      string(FIND "${target_unit}/" "${base}/" at)
      if(at EQUAL 0)
        set(result TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(is_toolkit_unit path out)
  set(result FALSE)
  foreach(unit IN LISTS toolkit_units)
    string(FIND "${path}" "${unit}/" at)
    if(at EQUAL 0)
      set(result TRUE)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The include's path relative to the root when it names a file of the tree:
# relative to the including file first, then to the root.
function(project_path_of file name out)
  get_filename_component(folder "${QV_ROOT}/${file}" DIRECTORY)
  set(result "")
  if(EXISTS "${folder}/${name}")
    cmake_path(SET candidate NORMALIZE "${folder}/${name}")
    cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY "${QV_ROOT}")
    if(NOT candidate MATCHES "^\\.\\./")
      set(result "${candidate}")
    endif()
  endif()
  if(result STREQUAL "")
    cmake_path(SET candidate NORMALIZE "${name}")
    string(REGEX REPLACE "/.*" "" first "${candidate}")
    if(first IN_LIST units OR EXISTS "${QV_ROOT}/${candidate}")
      set(result "${candidate}")
    endif()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(used_upward "")

# Checks one file; full also applies the direction rules.
function(check_file file full)
  file(READ "${QV_ROOT}/${file}" content)
  is_toolkit_unit("${file}" toolkit_allowed)
  if(full)
    unit_of("${file}" source_unit)
  endif()
  # rest always starts on the line numbered line; the newline in front
  # lets the pattern find an include on the first line too.
  set(line 0)
  set(rest "\n${content}")
  set(pattern "\n[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"\n]*)[>\"]")
  while(TRUE)
    string(REGEX MATCH "${pattern}" match "${rest}")
    if(match STREQUAL "")
      break()
    endif()
    set(bracket "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(FIND "${rest}" "${match}" at)
    string(LENGTH "${match}" match_length)
    math(EXPR end "${at} + ${match_length}")
    string(SUBSTRING "${rest}" 0 ${end} consumed)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(REGEX MATCHALL "\n" newlines "${consumed}")
    list(LENGTH newlines count)
    math(EXPR line "${line} + ${count}")
    set(include_line ${line})

    if(bracket STREQUAL "<" AND name MATCHES "^(wx|gtk|gdk|atk|gio)/|^glib")
      if(NOT toolkit_allowed)
        message("${file}:${include_line}: toolkit header <${name}> outside ${toolkit_folders}")
        math(EXPR failures "${failures} + 1")
      endif()
    elseif(full)
      project_path_of("${file}" "${name}" target)
      if(NOT target STREQUAL "")
        unit_of("${target}" target_unit)
        if(NOT target_unit STREQUAL "" AND NOT target_unit STREQUAL source_unit)
          is_allowed("${source_unit}" "${target_unit}" allowed)
          if(NOT allowed AND "${file}|${target}" IN_LIST upward_includes)
            set(allowed TRUE)
            list(APPEND used_upward "${file}|${target}")
          endif()
          if(NOT allowed)
            list(JOIN allowed_${source_unit} " " known)
            message("${file}:${include_line}: ${source_unit}/ may not include ${target} (${target_unit}/); "
                    "${source_unit}/ knows: ${known}")
            math(EXPR failures "${failures} + 1")
          endif()
        endif()
      endif()
    endif()
  endwhile()
  set(failures ${failures} PARENT_SCOPE)
  set(used_upward ${used_upward} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS layer_folders toolkit_only_folders)
  if(NOT IS_DIRECTORY "${QV_ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${QV_ROOT}" "${QV_ROOT}/${folder}/*.h" "${QV_ROOT}/${folder}/*.hpp"
       "${QV_ROOT}/${folder}/*.cpp" "${QV_ROOT}/${folder}/*.cc" "${QV_ROOT}/${folder}/*.y")
  list(SORT files)
  set(full FALSE)
  if(folder IN_LIST layer_folders)
    set(full TRUE)
  endif()
  foreach(file IN LISTS files)
    check_file("${file}" ${full})
  endforeach()
endforeach()

# A listed upward include that its file no longer makes is taken off the
# list, so that no exception outlives its reason.
foreach(entry IN LISTS upward_includes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  if(EXISTS "${QV_ROOT}/${file}" AND NOT entry IN_LIST used_upward)
    message("${file}: the listed upward include of ${entry} is no longer made; take it off the list")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the layering")
endif()
message(STATUS "Every include follows the layering")
