/*
 * Names the dump file and writes the dump text to it, breaking lines between adjacent tags.
 */
#include "submission/message_dump.h"

#include "core/env/environment.h"
#include "core/files/file_io.h"

std::string MessageDumpPath(const CProgramEnvironment& environment) {
    return environment.GetDataFolder() + environment.GetProductCode() + "msg.xml";
}

bool WriteXmlDump(const std::string& dumpText, const std::string& path) {
    if (path.empty()) return false;
    std::string text;
    text.reserve(dumpText.size() + dumpText.size() / 16 + 64);
    // A text that already starts with "<?" keeps its own declaration; a shorter text compares
    // unequal and gets one.
    if (dumpText.compare(0, 2, "<?") != 0) text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (size_t i = 0; i < dumpText.size(); ++i) {
        text += dumpText[i];
        if (dumpText[i] == '>' && i + 1 < dumpText.size() && dumpText[i + 1] == '<') text += '\n';
    }
    return ReplaceFileWith(path, text) == ReplaceOutcome::Done;
}
