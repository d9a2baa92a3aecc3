// The electronic message of the open document, built from the message
// template: the one entry the sender link calls for the bytes it serves.
#pragma once

#include <string>

#include "core/value/secret_text.h"

class CProgramEnvironment;

// Why no message was built.
enum class MessageBuildError {
    None = 0,
    NoDocument,          // the environment holds no open document
    NoTemplate,          // no item "ediframe.txt" in section "EFR"
    UnreadableTemplate,  // the template is not well-formed XML
    NothingToSend,       // the walk put nothing out
    WriteFailed,         // the XML layer could not write the message
    TooLarge,            // the template asks for more elements than a message may hold
};

struct CBuiltMessage {
    // The message as UTF-8 XML text. It holds the signers' PIN digests, so
    // its storage is wiped when it is replaced or goes.
    CSecretText text;
    // The same message with every PIN digest left empty: the only form that
    // may reach the message dump.
    std::string dump;
    // 16 bytes that tell the application: the MD5 of the message without its
    // creation time, so two builds of the same unchanged application match.
    std::string fingerprint;
};

// Builds the message of the environment's open document from the template
// item "ediframe.txt" of section "EFR"; message is emptied first.
MessageBuildError BuildElectronicMessage(CProgramEnvironment& environment, CBuiltMessage& message);

// The same from a template text (Windows-1252 XML); null gives NoTemplate.
MessageBuildError BuildMessageFromTemplate(const char* templateText, CBuiltMessage& message);

// A short English description of the error, for logs and test output.
const char* MessageBuildErrorText(MessageBuildError error);
