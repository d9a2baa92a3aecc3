// The message box on the toolkit: runs the program's own message dialog
// over the current top-level window.
#pragma once

#include "gui/message_box.h"

class WxMessageBox : public CMessageBox {
public:
    using CMessageBox::CMessageBox;

    // The toolkit style word of a box style (buttons, default, icon, help).
    static long DialogStyle(const CMessageBoxStyle& style);

protected:
    std::unique_ptr<CMessageBox> NewBox(const std::string& text, MessageKind kind, MessageButtons buttons,
                                        const std::string& title, int helpTopic) override;
    MessageResult RunDialog(const CMessageBoxStyle& style, const std::string& title) override;
};
