// The date and time of this build: the environment's build date, and the
// one a document written without an environment carries.
#pragma once

// "Mmm dd yyyy hh:mm:ss": the month's three-letter English abbreviation, the
// day blank-padded to two characters, the year and the 24-hour time. Written
// anew by every build (see stamp_build_date.cmake).
const char* BuildDateStamp();
