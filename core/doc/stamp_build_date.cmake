# Writes the build's date and time into a small source file, in the form
# "Nov 27 2007 20:38:49" (English month, blank-padded day). Runs on every
# build: documents written by another build are read by path, not by index,
# so the stamp must change whenever the program may have changed.
# Usage: cmake -DOUT=<file.cpp> -P stamp_build_date.cmake
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(TIMESTAMP month_number "%m")
string(TIMESTAMP day "%d")
string(TIMESTAMP year "%Y")
string(TIMESTAMP clock "%H:%M:%S")
math(EXPR month_index "${month_number} - 1")
list(GET months ${month_index} month)
string(REGEX REPLACE "^0" " " day "${day}")
set(stamp "${month} ${day} ${year} ${clock}")
file(WRITE "${OUT}.new"
  "// Generated on every build; do not edit.\n"
  "#include \"core/doc/build_date.h\"\n"
  "\n"
  "const char* BuildDateStamp()\n"
  "{\n"
  "    return \"${stamp}\";\n"
  "}\n")
file(RENAME "${OUT}.new" "${OUT}")
