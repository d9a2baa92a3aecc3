/*
 * Makes a button view with the code's caption; only the print button starts unshown.
 */
#include "screens/element_button.h"

#include "screens/view_kinds.h"

CButtonElement::CButtonElement(int32_t code) : m_code(code), m_shownFlag(code != ButtonPrint) {
    SetView(std::make_unique<CButtonView>(this));
    if (const char* caption = ButtonCaption(code)) GetOwnView()->SetCaption(caption);
}
