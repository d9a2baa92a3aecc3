/*
 * Turns a message kind and button choice into a box style, and derives from that style the button
 * answers, what Enter and Escape answer, the default title and the answer for a toolkit dialog id.
 * MessageBoxStyleFor sets the icon and default button first; DefaultAnswer and EscapeAnswer then
 * read the style it returns.
 */
#include "gui/message_box_style.h"

#include "core/text/text_services.h"

CMessageBoxStyle MessageBoxStyleFor(MessageKind kind, MessageButtons buttons, bool hasHelpTopic) {
    CMessageBoxStyle style;
    style.help = hasHelpTopic;
    // The kind is handled before the buttons so that the button choice can override
    // secondIsDefault. For example, an Error with OK/Cancel still ends with Cancel as its default.
    switch (kind) {
        case MessageKindWarning:
            style.icon = MessageIcon::Warning;
            style.secondIsDefault = true;
            break;
        case MessageKindError:
            style.icon = MessageIcon::Error;
            break;
        default:
            style.icon = MessageIcon::Information;
            break;
    }
    switch (buttons) {
        case MessageButtonsDefault:
            // Because of the Warning case above, No is the default on this Yes/No box.
            style.buttons = kind == MessageKindWarning ? MessageButtonSet::YesNo : MessageButtonSet::Ok;
            break;
        case MessageButtonsYesNo:
            style.buttons = MessageButtonSet::YesNo;
            break;
        case MessageButtonsOkCancel:
            style.buttons = MessageButtonSet::OkCancel;
            style.secondIsDefault = true;
            break;
        case MessageButtonsYesNoCancel:
            // The program's three-way question asks whether to keep changes:
            // Enter keeps them, whatever the kind.
            style.buttons = MessageButtonSet::YesNoCancel;
            // This is set explicitly because a Warning has already set it to true.
            style.secondIsDefault = false;
            break;
        default:
            // An unknown button value shows OK alone, keeping whatever secondIsDefault the kind
            // set.
            style.buttons = MessageButtonSet::Ok;
            break;
    }
    return style;
}

std::vector<MessageResult> MessageBoxAnswers(MessageButtonSet buttons) {
    switch (buttons) {
        case MessageButtonSet::OkCancel:
            return {MessageResultOk, MessageResultCancel};
        case MessageButtonSet::YesNo:
            return {MessageResultYes, MessageResultNo};
        case MessageButtonSet::YesNoCancel:
            return {MessageResultYes, MessageResultNo, MessageResultCancel};
        default:
            return {MessageResultOk};
    }
}

MessageResult DefaultAnswer(const CMessageBoxStyle& style) {
    const std::vector<MessageResult> answers = MessageBoxAnswers(style.buttons);
    // A single-button set answers its only button even when secondIsDefault is true, as for a
    // Warning whose buttons fell to OK.
    return style.secondIsDefault && answers.size() > 1 ? answers[1] : answers[0];
}

MessageResult EscapeAnswer(MessageButtonSet buttons) {
    switch (buttons) {
        case MessageButtonSet::Ok:
            return MessageResultOk;
        case MessageButtonSet::OkCancel:
        case MessageButtonSet::YesNoCancel:
            return MessageResultCancel;
        default:
            // Only YesNo reaches this, so it answers No.
            return MessageResultNo;
    }
}

std::string MessageBoxTitle(MessageKind kind, const std::string& title, const MessageTextLookup& lookup) {
    if (!title.empty()) return title;
    switch (kind) {
        case MessageKindWarning: {
            std::string text;
            // An empty lookup, or one that finds nothing, gives the fixed text.
            if (lookup && lookup(1810, text)) return text;
            return "Let op!";
        }
        case MessageKindError:
            return "Fout!";
        default:
            return "Info";
    }
}

std::string MessageBoxTitle(MessageKind kind, const std::string& title) {
    // Adapts NumberedMessageText to the lookup shape; the text is written only when a message
    // pointer came back.
    return MessageBoxTitle(kind, title, [](int number, std::string& text) {
        bool found = false;
        const char* message = NumberedMessageText(number, &found);
        if (found && message != nullptr) text = message;
        return found;
    });
}

MessageResult ResultFromDialogId(int id) {
    switch (id) {
        case 5100:
            return MessageResultOk;
        case 5103:
            return MessageResultYes;
        case 5104:
            return MessageResultNo;
        default:
            // Any id not listed here, 5101 among them, counts as Cancel.
            return MessageResultCancel;
    }
}
