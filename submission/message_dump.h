// The message dump: a copy of the message written to the data folder when
// the send is started with Control, Alt and Shift held. It is always the
// dump copy, in which every PIN digest is empty.
#pragma once

#include <string>

class CProgramEnvironment;

// The dump's path: the data folder, the two-letter product code and
// "msg.xml" ("<data folder>QVmsg.xml").
std::string MessageDumpPath(const CProgramEnvironment& environment);

// Writes the dump text as an owner-only file that replaces any earlier one:
// an XML declaration first unless the text has one, and a line feed after
// every ">" directly followed by "<". False when nothing was written (an
// empty path or a failed write).
bool WriteXmlDump(const std::string& dumpText, const std::string& path);
