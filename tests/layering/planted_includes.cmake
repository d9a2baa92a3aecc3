# Runs the layering check on small trees made here: one that uses every
# permitted direction passes; each planted forbidden include fails the check,
# which names its file and line.
# Usage: cmake -DCHECK=<check_layering.cmake> -DWORK=<scratch folder> -P planted_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(problems 0)

function(write_tree root)
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 text)
    string(REPLACE "~" "\n" text "${text}")
    file(WRITE "${root}/${path}" "${text}\n")
  endforeach()
endfunction()

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DQV_ROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

# Headers every tree has, so that includes of them name real files.
set(headers
  "platform/file_search.h|#pragma once"
  "core/value/value.h|#pragma once"
  "core/node/data_node.h|#pragma once~#include \"core/value/value.h\""
  "core/doc/document_base.h|#pragma once~#include \"core/node/data_node.h\"~#include \"platform/file_search.h\""
  "core/env/environment.h|#pragma once~#include \"core/doc/document_base.h\""
  "form/form_document.h|#pragma once~#include \"core/env/environment.h\""
  "submission/payload/payload_scrambler.h|#pragma once"
  "submission/message_text.h|#pragma once~#include \"core/value/value.h\"~#include \"submission/payload/payload_scrambler.h\"~#include \"stdsoap2.h\""
  "gui/control.h|#pragma once~#include \"core/value/value.h\"~#include <string>"
  "gui/wx/control_base.h|#pragma once~#include \"gui/control.h\"~#include <wx/window.h>"
  "screens/screen.h|#pragma once~#include \"gui/control.h\"~#include \"core/env/environment.h\""
  "screens/printing/print_page.h|#pragma once~#include \"screens/containers/page.h\"~#include \"screens/elements/element.h\""
  "gui/wx/system/factory.cpp|#include \"gui/wx/controls/control_base.h\"~#include \"gui/wx/look/fonts.h\""
  "app/main.cpp|#include \"gui/wx/control_base.h\"~#include \"screens/screen.h\"~#include \"form/form_document.h\"~#include <wx/app.h>"
  "sender/sender.cpp|#include \"submission/payload/payload_scrambler.h\"~#include \"platform/file_search.h\"~#include <wx/socket.h>"
  "tools/builder.cpp|#include \"core/value/value.h\"~#include \"local.h\""
  "tools/local.h|#pragma once"
  "tests/gui/window_test.cpp|#include <wx/frame.h>~#include \"form/form_document.h\""
  "core/doc/notes.h|#pragma once~// #include \"core/env/environment.h\" is what this file must not do")

set(root "${WORK}/permitted")
write_tree("${root}" ${headers})
run_check("${root}" code output)
if(NOT code EQUAL 0)
  message("A tree that follows the layering was refused:\n${output}")
  math(EXPR problems "${problems} + 1")
endif()

# file | its text ("~" ends a line) | the location the check must name
set(planted
  "core/doc/context.cpp|// The cycle this check keeps broken.~#include \"core/env/environment.h\"|core/doc/context.cpp:2:"
  "core/doc/relative.cpp|#include \"../env/environment.h\"|core/doc/relative.cpp:1:"
  "core/doc/angle.cpp|#include <string>~~#include <core/env/environment.h>|core/doc/angle.cpp:3:"
  "core/value/upward.cpp|#include \"core/node/data_node.h\"|core/value/upward.cpp:1:"
  "platform/upward.cpp|#include \"core/value/value.h\"|platform/upward.cpp:1:"
  "core/env/product.cpp|#include \"form/form_document.h\"|core/env/product.cpp:1:"
  "form/window.cpp|#include \"gui/control.h\"|form/window.cpp:1:"
  "submission/payload/leak.cpp|#include \"core/value/value.h\"|submission/payload/leak.cpp:1:"
  "gui/abstract.h|#pragma once~#include <wx/window.h>|gui/abstract.h:2:"
  "screens/toolkit.cpp|#include \"gui/wx/control_base.h\"|screens/toolkit.cpp:1:"
  "screens/product.cpp|#include \"form/form_document.h\"|screens/product.cpp:1:"
  "screens/direct.cpp|#include <wx/button.h>|screens/direct.cpp:1:"
  "screens/elements/upward.cpp|#include \"screens/printing/print_page.h\"|screens/elements/upward.cpp:1:"
  "screens/script/upward.h|#pragma once~#include \"screens/containers/page.h\"|screens/script/upward.h:2:"
  "gui/wx/controls/upward.cpp|#include \"gui/wx/system/wx_gui_system.h\"|gui/wx/controls/upward.cpp:1:"
  "gui/wx/look/upward.cpp|#include \"gui/wx/controls/control_base.h\"|gui/wx/look/upward.cpp:1:"
  "sender/whole_core.cpp|#include \"core/env/environment.h\"|sender/whole_core.cpp:1:"
  "tools/product.cpp|#include \"form/form_document.h\"|tools/product.cpp:1:"
  "form/test_only.cpp|#include \"tests/gui/window_test.cpp\"|form/test_only.cpp:1:"
  "tests/doc/window.cpp|#include <wx/frame.h>|tests/doc/window.cpp:1:")

set(index 0)
foreach(case IN LISTS planted)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 path)
  list(GET parts 1 text)
  list(GET parts 2 location)
  math(EXPR index "${index} + 1")
  set(root "${WORK}/planted_${index}")
  write_tree("${root}" ${headers} "${path}|${text}")
  run_check("${root}" code output)
  if(code EQUAL 0)
    message("The check let ${path} pass:\n${text}")
    math(EXPR problems "${problems} + 1")
  else()
    string(FIND "${output}" "${location}" at)
    if(at EQUAL -1)
      message("The check refused ${path} without naming ${location}:\n${output}")
      math(EXPR problems "${problems} + 1")
    endif()
    # Only the planted include is refused.
    string(REGEX MATCHALL "[a-z_/]+\\.[a-z]+:[0-9]+:" named "${output}")
    list(LENGTH named count)
    if(NOT count EQUAL 1)
      message("The check named ${count} places for ${path}:\n${output}")
      math(EXPR problems "${problems} + 1")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(problems GREATER 0)
  message(FATAL_ERROR "${problems} problem(s) with the layering check")
endif()
