// How a message box looks and answers: its buttons, default button, icon
// and title for the kind, and what Escape and closing the window answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/message_types.h"

enum class MessageButtonSet { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { Information, Warning, Error };

struct CMessageBoxStyle {
    MessageButtonSet buttons = MessageButtonSet::Ok;
    bool secondIsDefault = false;  // Enter presses the second button
    MessageIcon icon = MessageIcon::Information;
    bool help = false;  // a Help button that opens the topic and does not close
};

// Kind 1 Info, 2 Warning (second button default), 3 Error; the default set
// is OK for Info and Error and Yes/No with No as default for Warning;
// OK/Cancel has Cancel as default; Yes/No/Cancel has Yes (keep the changes).
CMessageBoxStyle MessageBoxStyleFor(MessageKind kind, MessageButtons buttons, bool hasHelpTopic);

// The answers of the set's buttons, in order.
std::vector<MessageResult> MessageBoxAnswers(MessageButtonSet buttons);
// What Enter answers: the default button.
MessageResult DefaultAnswer(const CMessageBoxStyle& style);
// What Escape and the window's close button answer, the choice that changes
// nothing: Ok on an OK-only box, Cancel where it is offered, No on Yes/No.
MessageResult EscapeAnswer(MessageButtonSet buttons);

// The numbered message text by number; false when it does not exist.
using MessageTextLookup = std::function<bool(int number, std::string& text)>;
// The box's title when not empty; otherwise "Info" for Info, the text of
// message 1810 (or "Let op!") for Warning, "Fout!" for Error.
std::string MessageBoxTitle(MessageKind kind, const std::string& title, const MessageTextLookup& lookup);
// The same with the numbered messages of the environment, when it exists.
std::string MessageBoxTitle(MessageKind kind, const std::string& title);

// Toolkit dialog ids and the answers they stand for: 5100 Ok, 5101 Cancel,
// 5103 Yes, 5104 No; any other id counts as Cancel.
MessageResult ResultFromDialogId(int id);
