/*
 * Show keeps the presenter's answer so GetResult reports the last showing.
 */
#include "core/text/text_message.h"

MessageResult CTextMessage::Show() {
    m_result = PresentMessage(m_request);
    return m_result;
}
