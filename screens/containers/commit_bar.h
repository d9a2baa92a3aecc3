// The row of buttons under a screen: Cancel, Previous, Next and one main
// button, as the screen's flags and the navigation history ask.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/element.h"

class CCommitBar : public CScreenElement {
public:
    // content: the page content the bar belongs to.
    explicit CCommitBar(CScreenElement* content);

    // Stores the flags and rebuilds the buttons and their controls.
    void Build(int32_t flags);
    // The Send button shows only while the condition holds, so that a
    // screen offers no send the program would refuse.
    void BindSendCondition(const std::string& condition);
    // The buttons' navigation in the top container; true.
    bool OnButton(int code) override;

    int32_t GetFlags() const { return m_flags; }
    CScreenElement* GetContent() const { return m_content; }

private:
    int32_t m_flags = 0;
    CScreenElement* m_content;
};
